#pragma once

#include <functional>
#include <vector>

class Screen;

// The set-up's calls into one part that another subsystem adds to the main
// menu, for one entry. A part leaves unset the steps it has no share in.
struct MainMenuHooks {
    // Step 1 of the set-up: hides the social caption.
    std::function<void()> hideSocialCaption;
    // Step 3 of the set-up: hides the birthday backdrop.
    std::function<void()> hideBirthdayBackdrop;
    // Step 5, only while the birthday test is armed: runs the test.
    std::function<void()> birthdayTest;
    // Step 4: empties the list of shown social icons and hides the icons.
    std::function<void()> clearSocialIcons;
    // Step 7, last: starts the social links' load.
    std::function<void()> loadSocialLinks;
    // The menu's leave step: stops what the part started (sounds and the like).
    std::function<void()> leave;
};

// What other subsystems add to the main menu, filled once by the app's
// wiring. Each part runs as the menu is made, on every entry: it adds its
// controls to the menu (they are the menu's children and go with it) and
// answers its hooks for that entry.
struct MainMenuExtras {
    using Part = std::function<MainMenuHooks(Screen& menu)>;
    std::vector<Part> parts;
};
