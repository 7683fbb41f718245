/*
 * Shows one dialog for messages, questions, a login and a good time. Each call for a new message
 * picks a text and a list of choices and hands them to present, which sizes the background, lays
 * out the buttons and fades the dialog in. A click goes to choose, which hides the dialog and then
 * runs the handler. The buttons keep an index into the shared list of choices, and the open flag
 * lets only one answer through. An empty list means waiting and shows the activity sign.
 */
#include "com/project/assets/Waiter.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/WaiterTexts.hpp"
#include "framework/text/HtmlText.hpp"
#include "framework/utils/ChildrenUtil.hpp"
#include "platform/core/Strings.hpp"
#include "platform/library/Library.hpp"
#include "platform/time/Tweens.hpp"

#include <span>

namespace rampiro {

namespace {

constexpr double ROOM_AROUND_TEXT = 100;
constexpr double BUTTONS_FROM_BOTTOM = 60;
constexpr double BUTTON_GAP = 10;
constexpr double BARELY_THERE = 0.01;
constexpr double POINTS_PER_SECOND = 20;

// The two panels stand where a text of so many empty lines would.
constexpr std::string_view FIVE_LINES = "<br/><br/><br/><br/>";
constexpr std::string_view NINE_LINES = "<br/><br/><br/><br/><br/><br/><br/><br/>";

// An unknown id gives nullopt, which makes present leave the text alone.
std::optional<std::string_view> find(std::span<const waiterTexts::Text> texts, std::string_view id) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [id](const auto& text) { return text.id == id; });
    return found == texts.end() ? std::nullopt : std::optional(found->html);
}

/// 43"720, and from a minute up 01'3"720.
std::string shortTime(int milliseconds) {
    // Drops the minutes below one minute and the seconds' leading zero. For 63720 the minutes are
    // 01', the seconds 63720 / 1000 % 60 = 3, and the rest is copied from the double quote on.
    const std::string full = Vars::convertRaceTiming(milliseconds);
    const std::string minutes = milliseconds >= 60000 ? full.substr(0, full.find('\'') + 1) : "";
    return minutes + std::to_string(milliseconds / 1000 % 60) + full.substr(full.find('"'));
}

std::shared_ptr<Sprite> makeButton(const std::string& label) {
    auto button = Library::current().create<Sprite>("AlertButton");
    auto& text = button->child<TextField>("labelText");
    HtmlText::setText(text, label, {.multiline = false, .wordWrap = false});

    // The label's x serves as the margin on both sides: a text 80 wide at x 12 makes a button of
    // 80 + 24 = 104. It has to be read before the next line moves the label.
    const double width = std::ceil(text.textWidth() + 2 * text.x());
    text.setX((width - text.width()) / 2);
    DisplayObject& shape = button->child("shape");
    DisplayObject& overShape = button->child("overShape");
    auto& hotSpot = button->child<Sprite>("hotSpot");
    for (DisplayObject* part : {&shape, &overShape, &button->child("shadow"), &button->child("hotSpot")}) {
        part->setWidth(width);
    }

    const auto showOver = [&shape, &overShape](bool over) {
        shape.setVisible(!over);
        overShape.setVisible(over);
    };
    showOver(false);
    hotSpot.setButtonMode(true);
    hotSpot.setMouseChildren(false);
    // The listeners get a raw pointer, since a shared one captured here would let the button keep
    // itself alive through its own child.
    hotSpot.addEventListener(MouseEvent::ROLL_OVER, {button.get(), [showOver] { showOver(true); }});
    hotSpot.addEventListener(MouseEvent::ROLL_OUT, {button.get(), [showOver] { showOver(false); }});
    button->setName(label);
    return button;
}

} // namespace

Waiter::Waiter(const Placement& placement)
    : SpriteExtended(placement), _titleText(child<TextField>("titleText")),
      _textText(child<TextField>("textText")), _titleBar(child("titleBar")), _background(child("background")),
      _loginPanel(child<Sprite>("loginPanel")), _goodTimePanel(child<Sprite>("goodTimePanel")),
      _buttons(child<Sprite>("buttons")) {
    setTotalAlpha(0);
    _loginPanel.setVisible(false);
    _goodTimePanel.setVisible(false);
}

void Waiter::waitingFor(std::string_view id, std::string_view title) {
    present(Kind::Message, title, find(waiterTexts::WAITS, id), {});
}

void Waiter::okAlert(std::string_view id, Handler handler, std::string_view title) {
    present(Kind::Message, title, find(waiterTexts::ALERTS, id), {{"Ok", std::move(handler)}});
}

void Waiter::okKoAlert(std::string_view id, const std::function<void(bool)>& handler,
                       std::string_view title) {
    const std::optional<std::string_view> question = find(waiterTexts::QUESTIONS, id);
    std::vector<Choice> choices;
    // Without a known question there are no buttons, so that nobody answers yes or no to the
    // former text.
    if (question) {
        choices = {{"Sì", [handler] { handler(true); }}, {"Non ora", [handler] { handler(false); }}};
    }
    present(Kind::Message, title, question, std::move(choices));
}

void Waiter::login(const std::function<void(const Credentials&)>& confirm, Handler cancel,
                   std::string_view title) {
    const auto submit = [this, confirm] {
        // The credentials are taken even when there is no confirm handler, because taking them
        // also empties the password field.
        if (const Credentials credentials = takeCredentials(); confirm) {
            confirm(credentials);
        }
    };
    present(Kind::Login, title, FIVE_LINES, {{"Ok", submit}, {"Annulla", std::move(cancel)}});
    // Has to follow present, which clears the focus.
    TopLevel::stage().setFocus(&_loginPanel.child<TextField>("nicknameText"));
}

void Waiter::goodTime(int raceTime, int goodTime, Handler handler) {
    // Twenty points for each second below the good time, rounded down: 43720 against 45000 is 1.28
    // seconds, 25.6 and so 25 points.
    const auto points = static_cast<int>(std::floor((goodTime - raceTime) / 1000.0 * POINTS_PER_SECOND));
    _goodTimePanel.child<TextField>("raceTiming").setText("in " + shortTime(raceTime));
    _goodTimePanel.child<TextField>("morePoints").setText(std::to_string(points));
    present(Kind::GoodTime, "", NINE_LINES, {{"Ok", std::move(handler)}});
}

void Waiter::freeAlert(std::string_view title, std::string_view html, std::vector<Choice> choices) {
    present(Kind::Message, title, html, std::move(choices));
}

void Waiter::show(double seconds) {
    _isOpen = true;
    // A click that comes before the fade's first frame must not reach the screen behind.
    setTotalAlpha(std::max(totalAlpha(), BARELY_THERE));
    fadeTo(1, seconds);
}

void Waiter::hide(double seconds) {
    _isOpen = false;
    fadeTo(0, seconds);
}

void Waiter::hideAfter(double seconds) {
    // What goes by itself is not waiting for anything.
    child("activity").setVisible(false);
    // The handle is kept so that the next message can cancel the call.
    _limit = tweens::delayedCall(seconds, [this] { hide(); });
}

void Waiter::setTitle(std::string_view html) {
    HtmlText::setText(_titleText, html, {.dontChangeTextField = true});
}

void Waiter::present(Kind kind, std::string_view title, std::optional<std::string_view> html,
                     std::vector<Choice> choices) {
    // A pending hideAfter belongs to the former message and would close this one too early.
    _limit.kill();
    TopLevel::stage().setFocus(nullptr);
    // Covers a login that ended without being submitted, so that no former password stands in a
    // new dialog.
    _loginPanel.child<TextField>("passwordText").setText("");

    _titleText.setText(title);
    if (html) {
        HtmlText::setText(_textText, *html);
    }
    // The text is set even for the kinds that hide it: its height sizes the background, whose
    // bounds in turn place the buttons. For the good time both are invisible and still do this
    // work.
    _background.setHeight(std::ceil(_textText.height()) + ROOM_AROUND_TEXT);

    for (DisplayObject* part : {static_cast<DisplayObject*>(&_titleText), &_titleBar, &_background}) {
        part->setVisible(kind != Kind::GoodTime);
    }
    _textText.setVisible(kind == Kind::Message);
    _loginPanel.setVisible(kind == Kind::Login);
    _goodTimePanel.setVisible(kind == Kind::GoodTime);

    _choices = std::move(choices);
    // Needs the new choices and the background's new height, and must come before the activity
    // sign copies the buttons' y.
    layOutButtons();
    child("activity").setVisible(_choices.empty());
    child("activity").setY(_buttons.y());
    show();
}

void Waiter::layOutButtons() {
    ChildrenUtil::removeAll(_buttons);
    double left = 0;
    for (std::size_t index = 0; index < _choices.size(); ++index) {
        const std::shared_ptr<Sprite> button = makeButton(_choices[index].label);
        button->child("hotSpot").addEventListener(MouseEvent::CLICK,
                                                  {this, [this, index] { choose(index); }});
        button->setX(left);
        left += button->child("shape").width() + BUTTON_GAP;
        _buttons.addChild(button);
    }
    const Rectangle window = _background.bounds();
    // left ends with one gap too many, which is added back here. Buttons of 104 and 76 give left =
    // 200 for a row 190 wide; in a window 400 wide at x 0 the row starts at (400 - 200 + 10) / 2 =
    // 105.
    _buttons.setPosition({std::round(window.x + (window.width - left + BUTTON_GAP) / 2),
                          window.bottom() - BUTTONS_FROM_BOTTOM});
}

void Waiter::choose(std::size_t index) {
    // The buttons are still there while the dialog fades, and a second click must not answer twice.
    if (!_isOpen) {
        return;
    }
    // Comes before the handler, which may open the next message; hiding afterwards would close
    // that one.
    hide();
    Main::root().playPressSound();
    // The handler is copied, because it may present another message and so replace the list that
    // holds it while it runs.
    if (const Handler handler = _choices[index].handler) {
        handler();
    }
}

void Waiter::fadeTo(double alpha, double seconds) {
    tweens::killTweensOf(*this);
    // Goes by the target and not by the current alpha, so touch is off from the first moment of a
    // fade out.
    setTouchable(alpha > 0);
    tweens::to(*this, seconds, {tweened(*this, &Waiter::totalAlpha, &Waiter::setTotalAlpha, alpha)});
}

Waiter::Credentials Waiter::takeCredentials() {
    auto& password = _loginPanel.child<TextField>("passwordText");
    // The name loses the blanks around it, while the password is taken exactly as typed.
    Credentials credentials{std::string(trimmed(_loginPanel.child<TextField>("nicknameText").text())),
                            password.text()};
    password.setText("");
    return credentials;
}

} // namespace rampiro
