#include "online/VTLTapdaqListener.h"

engine::Event<> VTLTapdaqListener::OnVideoComplete;
engine::Event<> VTLTapdaqListener::OnVideoFailed;
