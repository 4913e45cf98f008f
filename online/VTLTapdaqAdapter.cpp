#include "online/VTLTapdaqAdapter.h"

void VTLTapdaqAdapter::SetShowBanner(bool /*is_show*/, BannerPosition /*position*/) {}
