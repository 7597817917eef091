/*
 * Shows the player's picture under a frame and replaces it in steps: pick a file, decode it, crop
 * it, encode it as JPEG, upload it. Each step that succeeds starts the next, and the last calls
 * updateThumb(), so the new picture on show comes back from the server and not from the chosen
 * file.
 */
#include "game/ui/OwnPicture.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/Engine.h"
#include "engine/scene/Image.h"
#include "game/assets/Assets.h"
#include "game/net/ConnectMgr.h"
#include "game/util/ProfilePicture.h"
#include "platform/Device.h"
#include "platform/Graphics.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr const char* UPLOAD_PATH = "/android/zoo/img_upload.php";
constexpr int JPEG_QUALITY = 90;

} // namespace

OwnPicture::OwnPicture() : _picture(add<Image>()) {
    add<Image>(Assets::getCommons().frame("picFrameB0000"));
}

void OwnPicture::updateThumb() {
    _picture.setPicture(Assets::getCommons().frame("imagePicB0000"));
    // Emplacing destroys the loader of an earlier call before the new one is built.
    _loader.emplace(profilePictureAddress(ConnectMgr::getInstance().getCustno()), _picture);
}

void OwnPicture::findFile() {
    if (platform().gallery.available())
        _picking = platform().gallery.pick([this](const std::string& bytes) { imageSelected(bytes); });
}

void OwnPicture::imageSelected(const std::string& bytes) {
    if (const auto picture = platform().pictures.decode(bytes))
        makeImgComplete(*picture);
    else
        logLine("the chosen file is not a PNG or JPEG picture, or is too large");
}

void OwnPicture::makeImgComplete(const Bitmap& picture) {
    uploadData(platform().pictures.encodeJpeg(cropProfilePicture(picture), JPEG_QUALITY));
}

void OwnPicture::uploadData(std::string jpeg) {
    // The random number varies the address from one upload to the next, which keeps caches from
    // answering.
    HttpRequest request{.url = platform().hosts.game + UPLOAD_PATH,
                        .query = {{"nocashe", plainDecimal(sideRng().next())}},
                        .form = {{"ucode", ConnectMgr::getInstance().getCustno()}},
                        .files = {{"simg", "profile_img", "image/jpeg", std::move(jpeg)}}};
    _uploads += platform().http.send(std::move(request),
                                     [this](const HttpResult& result) { completeDataHandler(result.body); });
}

void OwnPicture::completeDataHandler(const std::string& answer) {
    // An errcode of "TRUE" means success; a missing one compares unequal, and the old picture
    // stays.
    if (textAt(member(parseJson(answer), "info"), "errcode") == "TRUE")
        updateThumb();
}

} // namespace pimsy
