// The game server's replies as the game-server client reads them; the first byte picks the reply:
// a login, a pull (whose copy is then checked as it must be before it may replace a save), a push's
// answer, or the advert settings.
#include "core/ServerCopyCheck.h"
#include "core/VTLImageRef.h"
#include "fuzz/FuzzSupport.h"
#include "online/GameServerReplies.h"

namespace {

// A catalogue of 60 levels, as the game ships.
const std::vector<VTLImageRef>& Catalogue() {
    static const std::vector<VTLImageRef> levels = [] {
        std::vector<VTLImageRef> refs;
        for (int level = 1; level <= 60; ++level) {
            VTLImageRef ref;
            ref.level = level;
            refs.push_back(ref);
        }
        return refs;
    }();
    return levels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const std::string_view reply = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            GameServerReplies::ReadLogin(reply);
            break;
        case 1:
            if (const std::shared_ptr<VTLData> copy = GameServerReplies::ReadProgress(reply))
                ServerCopyFault(*copy, Catalogue());
            break;
        case 2:
            GameServerReplies::IsRefusedToken(reply);
            break;
        default:
            GameServerReplies::ReadConfiguration(reply);
    }
    return 0;
}
