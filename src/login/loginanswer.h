#pragma once

#include <QString>

class MainView;

// Posts loggin.php with the typed login and password. The answer acts
// whatever screen is current when it arrives.
void sendLogin(MainView& view, const QString& login, const QString& password);
