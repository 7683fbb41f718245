/*
 * Gives each edition apart from Messenger its own root class, which does no more than hand Main
 * the placement and three fixed texts. registerRoot() registers one of them under the symbol
 * "Main", so the edition is settled by the class that gets created.
 */
#pragma once

#include "com/project/Main.hpp"

namespace rampiro {

class AndroidTabletMain : public Main {
public:
    explicit AndroidTabletMain(const Placement& placement)
        : Main(placement, {"android", "tablet", "com.rampiro.android.app"}) {}
};

class IosTabletMain : public Main {
public:
    explicit IosTabletMain(const Placement& placement)
        : Main(placement, {"ios", "tablet", "com.rampiro.ios.tablet"}) {}
};

class IosPhoneMain : public Main {
public:
    explicit IosPhoneMain(const Placement& placement)
        : Main(placement, {"ios", "phone", "com.rampiro.ios.phone"}) {}
};

class TabletosTabletMain : public Main {
public:
    explicit TabletosTabletMain(const Placement& placement)
        : Main(placement, {"tabletos", "tablet", "com.rampiro.tabletos.app"}) {}
};

/// The web page borrows the identity whose layout and keys it wants, and is told apart by its application id.
class WebTabletMain : public Main {
public:
    explicit WebTabletMain(const Placement& placement)
        : Main(placement, {"android", "tablet", "com.rampiro.web.tablet"}) {}
};

// Shares "ios" and "phone" with IosPhoneMain, so only the third text can tell the two apart.
class WebPhoneMain : public Main {
public:
    explicit WebPhoneMain(const Placement& placement)
        : Main(placement, {"ios", "phone", "com.rampiro.web.phone"}) {}
};

} // namespace rampiro
