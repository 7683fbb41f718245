/*
 * Looks up a notice for an address and, if there is one, fills the alert section and the ahead
 * button before the event that leads there is dispatched.
 */
#include "com/project/Main.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/sections/Alert.hpp"

namespace rampiro {

void Main::showAlert(std::string_view address) {
    if (const std::optional<Notice> notice = _notices.check(address)) {
        setAlert(*notice);
    }
    _notices.readAlertFromRemote();
}

void Main::setAlert(const Notice& notice) {
    mainContainer().child<Alert>("alert").setAlert(notice);
    backButton().setParentSection(address::ALERT);

    AheadButton& ahead = aheadButton();
    ahead.alertLink = notice.link;
    // One caption is enough. With both empty the button keeps its old captions.
    ahead.showOnAlert = !notice.firstLineButtonText.empty() || !notice.secondLineButtonText.empty();
    if (ahead.showOnAlert) {
        ahead.setCaptions(notice.firstLineButtonText, notice.secondLineButtonText);
    }
    dispatchEvent(ProjectEvent::ahead(address::ALERT));
}

} // namespace rampiro
