// Which copy of the progress wins after a pull; the rule never gives CONFLICT_LOCAL_SERVER.
#pragma once

enum class SERVERCONFLICTRESULTS { LOCAL_DATA = 0, SERVER_DATA = 1, CONFLICT_LOCAL_SERVER = 2 };
