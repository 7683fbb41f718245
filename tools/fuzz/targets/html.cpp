// Text with markup, as a notice brings it: read, written back, laid out, shortened, drawn and touched.

#include "framework/text/HtmlText.hpp"
#include "framework/text/TextHelper.hpp"
#include "shared/Fuzzing.hpp"

namespace rampiro::fuzz {

void take(std::string_view input) {
    static headless::HeadlessHost host({.stageSize = {160, 60}});

    const RichText text = RichText::fromHtml(input, {});
    require(RichText::fromHtml(text.toHtml({}), {}).characters() == text.characters(),
            "the text changes on its way through HTML");

    const auto field = std::make_shared<TextField>();
    host.stage().addChild(field);
    HtmlText::setText(*field, input);
    host.render();
    host.tap(Point{10, 10});
    TextHelper::setSuspensionPoints(*field);
    host.stage().removeChild(*field);
    forgetNotes(host);
}

} // namespace rampiro::fuzz
