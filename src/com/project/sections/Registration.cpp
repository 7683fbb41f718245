/*
 * Collects the registration form and sends it to the server once every field is filled in. A click
 * on the button ends either in an alert about missing data or in a waiting notice and the request.
 */
#include "com/project/sections/Registration.hpp"

#include "com/project/MessengerMain.hpp"
#include "com/project/ServerServices.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

Registration::Registration(const Placement& placement) : Section(placement, address::REGISTRATION) {
    child("registerButton")
        .addEventListener(MouseEvent::CLICK, {this, &Registration::registerButton_clickHandler});
}

void Registration::show(std::string_view address) {
    Section::show(address);
    TopLevel::stage().setFocus(&field("nicknameText"));
}

void Registration::hide() {
    Section::hide();
    setVisible(false);
    field("passwordText").setText("");
    TopLevel::stage().setFocus(nullptr);
}

void Registration::registerButton_clickHandler() {
    // Blanks around an entry are cut off, so a field of blanks counts as empty below. The password
    // is read as typed, since blanks can be part of it.
    const auto typed = [this](std::string_view name) { return std::string(trimmed(field(name).text())); };
    const ServerServices::Applicant applicant{typed("nicknameText"), field("passwordText").text(),
                                              typed("emailText"), typed("nameText"), typed("surnameText")};

    MessengerMain& root = MessengerMain::root();
    root.playPressSound();
    // The names bind by position and must follow the order of Applicant's members.
    const auto& [username, password, email, firstName, surname] = applicant;
    if (username.empty() || password.empty() || email.empty() || firstName.empty() || surname.empty()) {
        root.waiter().okAlert("incompleteData");
        return;
    }
    // The notice goes up before the request is made, so a reply finds it in place.
    root.waiter().waitingFor("serverResponse");
    ServerServices::register_(applicant);
}

TextField& Registration::field(std::string_view name) const {
    return child<TextField>(name);
}

} // namespace rampiro
