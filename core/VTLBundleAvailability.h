// Whether the second picture bundle ("images", levels 31 and up) has arrived. The bundle loaders
// answer it; until they set their query, the bundle counts as not arrived.
#pragma once

#include <functional>

class VTLBundleAvailability {
  public:
    using Query = std::function<bool()>;

    static bool HasSecondBundleArrived();
    // None puts back the answer "not arrived".
    static void SetSecondBundleQuery(Query query);

  private:
    static Query& query();
};
