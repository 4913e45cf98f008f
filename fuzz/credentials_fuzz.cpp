// The credential file that holds the game-server token and the social access token.
#include "engine/io/SecureStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    engine::SecureStore store(fuzz::ScratchFile("credentials.json", {data, size}));
    store.Get("server-token");
    store.Get("social-access-token");
    return 0;
}
