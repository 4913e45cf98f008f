#include "tools/assethost/OnlineServices.h"

#include <httplib.h>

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
      signIn_(options_, signer_),
      gameServer_(options_, *store_, signer_, signIn_) {}

void OnlineServices::AddRoutes(httplib::Server& server) {
    gameServer_.AddRoutes(server);
    signIn_.AddRoutes(server);
}

}  // namespace assethost
