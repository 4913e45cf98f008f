// How long a client waits before sending a failed request again.
#pragma once

namespace engine {

// The wait after `failures` failed attempts in a row, in seconds: the first retry goes at once,
// later ones wait twice as long each time from 1 s up to 10 s, so that a host that refuses every
// connection costs neither a core nor a log line per frame.
float RetryDelaySeconds(int failures);

}  // namespace engine
