#include "platform/native/dummy_ext.h"

#include "engine/render/screen.h"
#include "engine/runtime/log.h"
#include "services/stand_in/browser.h"

namespace pinloop {

float DummyExt::GetScreenDPI() { return Screen::Dpi(); }

void DummyExt::SystemAlert(const Alert&, FlagCallback) {
    Log::Error("DummyExt.SystemAlert Fail : Not Impl.");
}

void DummyExt::ShowWebPage(const std::string& url) { Browser::Open(url); }

// The callback gets a null picture before this returns, so a caller has to accept null.
void DummyExt::ChoosePhotoAlbum(PictureCallback callback) {
    Log::Error("ChoosePhotoAlbum is not implemented here");
    if (callback) callback(nullptr);
}

}  // namespace pinloop
