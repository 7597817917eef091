#pragma once

#include <string>

namespace pimsy {

class AdNetwork;
class AppRuntime;
class Audio;
class Browser;
class DeviceIdentity;
class DeviceUtilities;
class Dialogs;
class Font;
class Gallery;
class Http;
class KeyValueStore;
class NativeExtension;
class Offerwalls;
class PictureCodec;
class PushService;
class Resources;
class Storage;

/// Where requests go: a scheme, a host and perhaps a path prefix, with no slash at the end.
struct Hosts {
    std::string game;
    std::string portal;
};

/// Everything that the game needs of the machine it runs on. The services outlive the engine and the game.
struct Platform {
    AppRuntime& app;
    Resources& resources;
    Storage& storage;
    KeyValueStore& preferences;
    Http& http;
    Audio& audio;
    PictureCodec& pictures;
    Font& font;
    DeviceIdentity& identity;
    Browser& browser;
    Gallery& gallery;
    Dialogs& dialogs;
    AdNetwork& ads;
    Offerwalls& offerwalls;
    PushService& push;

    // The native halves of the bridges. A device may lack any of them.
    DeviceUtilities* deviceUtilities = nullptr;
    NativeExtension* tnk = nullptr;
    NativeExtension* adSync = nullptr;

    Hosts hosts;
};

} // namespace pimsy
