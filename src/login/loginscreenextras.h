#pragma once

#include <functional>
#include <vector>

class Screen;

// The login screen's set-up calls into one part another subsystem adds to
// the screen, for one entry. A part leaves unset the steps it has no share in.
struct LoginScreenHooks {
    // Step 26: registers the part's handler for the app's activation; a
    // second run registers nothing more.
    std::function<void()> armActivation;
    // Step 28: the tap handler of the rate button `rateboton`.
    std::function<void()> rabu;
};

// What other subsystems add to the login screen, filled once by the app's
// wiring. Each part runs as the screen is made, on every entry: it adds its
// controls (children of the screen, which go with it) and answers its hooks.
struct LoginScreenExtras {
    using Part = std::function<LoginScreenHooks(Screen& login)>;
    std::vector<Part> parts;
};
