// The state of the running level; picture taps and the gameplay buttons act only while PLAYING.
#pragma once

enum class GAME_STAT { NONE = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3 };
