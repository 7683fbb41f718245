#pragma once

#include "framework/display/SpriteExtended.hpp"
#include "platform/text/TextField.hpp"
#include "platform/time/Tweens.hpp"

namespace rampiro {

/// The messaging edition's one dialog. Each kind of message replaces the one before and fades the dialog in;
/// a button fades it out and then calls its handler. Its texts are fixed, in Italian, and chosen by id: an id
/// that it does not know keeps the text that is there.
class Waiter : public SpriteExtended {
public:
    using Handler = std::function<void()>;

    struct Choice {
        std::string label;
        Handler handler;
    };

    struct Credentials {
        std::string username;
        std::string password;
    };

    static constexpr double FADE_SECONDS = 0.4;

    explicit Waiter(const Placement& placement);

    /// Has no buttons: it stays until it is replaced or hidden.
    void waitingFor(std::string_view id, std::string_view title = "In attesa...");
    void okAlert(std::string_view id, Handler handler = {}, std::string_view title = "Attenzione:");
    void okKoAlert(std::string_view id, const std::function<void(bool)>& handler,
                   std::string_view title = "Scegli");
    void login(const std::function<void(const Credentials&)>& confirm = {}, Handler cancel = {},
               std::string_view title = "Login:");

    /// Both are milliseconds.
    void goodTime(int raceTime, int goodTime, Handler handler = {});
    void freeAlert(std::string_view title, std::string_view html, std::vector<Choice> choices);

    void show(double seconds = FADE_SECONDS);
    void hide(double seconds = FADE_SECONDS);

    /// Hides what is shown now after so many seconds, unless something takes its place first. Meanwhile it
    /// does not look busy.
    void hideAfter(double seconds);

    /// From a message's appearance until it is answered or hidden.
    bool isOpen() const { return _isOpen; }

    /// Sets the title as HTML.
    void setTitle(std::string_view html);

    std::string toString() const override { return "[Class Waiter] " + name(); }

private:
    enum class Kind { Message, Login, GoodTime };

    void present(Kind kind, std::string_view title, std::optional<std::string_view> html,
                 std::vector<Choice> choices);
    void layOutButtons();
    void choose(std::size_t index);
    void fadeTo(double alpha, double seconds);
    Credentials takeCredentials();

    TextField& _titleText;
    TextField& _textText;
    DisplayObject& _titleBar;
    DisplayObject& _background;
    Sprite& _loginPanel;
    Sprite& _goodTimePanel;
    Sprite& _buttons;
    std::vector<Choice> _choices;
    bool _isOpen = false;
    TweenHandle _limit;
};

} // namespace rampiro
