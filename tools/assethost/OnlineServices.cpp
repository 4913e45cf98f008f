#include "tools/assethost/OnlineServices.h"

namespace assethost {

std::unique_ptr<OnlineServices> OnlineServices::Open(const std::filesystem::path& stateDir,
                                                     OnlineServicesOptions options) {
    std::unique_ptr<PlayerStore> store = PlayerStore::Open(stateDir / "game-server.sqlite");
    std::optional<TokenSigner> signer = TokenSigner::LoadOrCreate(stateDir / "token-key");
    if (!store || !signer) return nullptr;
    return std::unique_ptr<OnlineServices>(new OnlineServices(std::move(options), std::move(store), *signer));
}

OnlineServices::OnlineServices(OnlineServicesOptions options, std::unique_ptr<PlayerStore> store,
                               TokenSigner signer)
    : options_(std::move(options)),
      store_(std::move(store)),
      signer_(std::move(signer)),
      gameServer_(options_, *store_, signer_),
      signIn_(options_, signer_) {}

void OnlineServices::AddRoutes(httplib::Server& server) {
    // The game pushes after every save over a few kept-alive connections; closing them every five
    // requests would make it pay a TLS handshake on its main thread each time.
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(60);
    gameServer_.AddRoutes(server);
    signIn_.AddRoutes(server);
}

}  // namespace assethost
