/*
 * Builds the run's login state from the app services; remembered is declared before gate, so it is
 * already constructed when gate receives it.
 */
#include "login/loginsession.h"

#include "app/appservices.h"
#include "app/stage.h"
#include "login/loginscreen.h"
#include "platform/platformservices.h"

LoginSession::LoginSession(AppServices& services)
    : remembered(services.storage, services.platform.secureStore(),
                 [&stage = services.stage](const QString& line) { stage.log(line); }),
      gate(services, remembered),
      startUp(services, *this),
      request(services, *this) {}
