#pragma once

#include "core/Random.h"
#include "drive/recorded/RecordedServices.h"
#include "embedded/EmbeddedResources.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <deque>

namespace pimsy {

struct MemoryStorage : Storage, KeyValueStore {
    [[nodiscard]] bool exists(std::string_view name) const override { return files.contains(name); }
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    [[nodiscard]] bool write(std::string_view name, std::string_view bytes) override;
    [[nodiscard]] std::optional<std::vector<double>> get(std::string_view store,
                                                         std::string_view key) const override;
    void set(std::string_view store, std::string_view key, const std::vector<double>& value) override;

    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, std::vector<double>> values; ///< By "store/key".
    bool writable = true;
};

/// Holds every request until the test answers it.
struct FakeHttp : Http {
    struct Exchange : Activity {
        HttpRequest request;
        Completion done;

        /// Neither does anything once the request is over or cancelled.
        void answer(std::string body) { complete({true, std::move(body), ""}); }
        void fail() { complete({false, "", "connection refused"}); }

    private:
        void complete(const HttpResult& result);
    };

    Handle send(HttpRequest request, Completion done) override;
    void finish(const Handle& request, double) override { waits += request.active(); }

    [[nodiscard]] Exchange& last() { return *sent.at(sent.size() - 1); }

    std::vector<std::shared_ptr<Exchange>> sent;
    int waits = 0; ///< Calls of `finish` for a request still in flight.
};

/// Every character is half an em wide, and a Hangul one a whole em.
struct FakeFont : Font {
    [[nodiscard]] double measure(std::string_view line, double size, bool bold) const override;
    [[nodiscard]] double lineHeight(double size) const override { return size * 1.125; }
    [[nodiscard]] Bitmap render(std::string_view line, double size, bool bold) const override;
};

/// A picture's file is the text "picture WIDTH HEIGHT".
struct FakeCodec : PictureCodec {
    [[nodiscard]] std::optional<Bitmap> decode(std::string_view bytes) const override;
    std::optional<Bitmap> decodePart(std::string_view, const Rect&) const override { return std::nullopt; }
    [[nodiscard]] std::string encodePng(const Bitmap& bitmap) const override;
    [[nodiscard]] std::string encodeJpeg(const Bitmap& bitmap, int) const override {
        return encodePng(bitmap);
    }
};

struct FakeIdentity : DeviceIdentity {
    [[nodiscard]] std::string deviceId() override { return "device-1"; }
    Handle requestAdvertisingId(std::function<void(const std::string&)> answer) override {
        return advertisingId.connect(std::move(answer));
    }

    Signal<const std::string&> advertisingId;
};

/// Gives the draws of `script` first. After them it gives `always`, or else seeded ones.
struct ScriptedRandom : Random {
    ScriptedRandom() : Random(1) {}
    double next() override;

    std::deque<double> script;
    std::optional<double> always;
};

/// A platform that touches nothing outside the test, with the game's real assets.
struct FakePlatform : RecordedServices {
    EmbeddedResources resources;
    MemoryStorage storage;
    FakeHttp http;
    FakeFont font;
    FakeCodec codec;
    FakeIdentity identity;
    Platform services{app,
                      resources,
                      storage,
                      storage,
                      http,
                      audio,
                      codec,
                      font,
                      identity,
                      browser,
                      gallery,
                      dialogs,
                      ads,
                      offerwalls,
                      push,
                      &device,
                      &tnk,
                      &adSync,
                      {"http://game", "http://portal"}};
};

} // namespace pimsy
