/*
 * Starts a request on the given client and turns its finished state into a plain reply; Take needs
 * an active fetch for which IsDone was true.
 */
#include "engine/ads/AdFetch.h"

namespace engine::ads {

AdFetch AdFetch::Get(WebClient& client, const std::string& url, uint64_t maxBodyBytes) {
    return AdFetch(client.Get(url, {}, maxBodyBytes));
}

AdFetch AdFetch::PostJson(WebClient& client, const std::string& url, const std::string& json) {
    return AdFetch(client.PostJson(url, json));
}

AdReply AdFetch::Take() {
    // Moving the pointer out makes active() false again.
    const std::shared_ptr<WebRequest> request = std::move(request_);
    AdReply reply;
    reply.ok = request->result() == WebResult::Success;
    reply.code = request->responseCode() > 0 ? static_cast<int>(request->responseCode()) : -1;
    reply.error = request->error();
    reply.body = request->data();
    return reply;
}

}  // namespace engine::ads
