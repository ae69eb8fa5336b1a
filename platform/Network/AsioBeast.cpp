// Asio's and Beast's own compiled code, built once here instead of inline in every file that uses
// them (their separate compilation; the top CMakeLists.txt gives every user the matching definitions).
#include <utility>  // before Asio, whose awaitable header needs std::exchange

#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
