#pragma once

class FrameTicker;
class InputRouter;
class QWidget;
class Stage;
class TextFormats;
struct AppState;
struct DeviceServices;

namespace exchange {
class PrivateStorage;
class XmlExchange;
}  // namespace exchange

namespace platform {
class PlatformServices;
}

// Every service of the run, for wiring only: screen factories pick from it
// the few each screen uses. No screen holds it.
struct AppServices {
    Stage& stage;
    QWidget& stageWidget;
    InputRouter& input;
    FrameTicker& ticker;
    AppState& state;
    DeviceServices& devices;
    TextFormats& formats;
    exchange::XmlExchange& exchange;
    exchange::PrivateStorage& storage;
    platform::PlatformServices& platform;
};
