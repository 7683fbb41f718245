#pragma once

#include "com/project/sections/Section.hpp"

namespace rampiro {

class TextField;

/// The form with which a player of the messaging edition opens an account. The root hears the reply.
class Registration : public Section {
public:
    explicit Registration(const Placement& placement);

    void show(std::string_view address) override;
    void hide() override;

private:
    void registerButton_clickHandler();
    TextField& field(std::string_view name) const;
};

} // namespace rampiro
