// The web server library's types that our headers name, declared without its header: httplib.h
// brings OpenSSL, zlib, Brotli and <regex> into every file that includes it.
#pragma once

namespace httplib {

class DataSink;
class Server;
class SSLServer;
struct Request;
struct Response;

}  // namespace httplib
