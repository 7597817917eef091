/*
 * Runs an HTTP server in the background and passes its requests to Service. A GET goes straight to
 * serve(), a POST through readForm() first; serve() checks and strips the path prefix, then calls
 * the service. The socket options must be set before bind(), and the port bound before the
 * listening task starts.
 */
#include "server/LocalServer.h"

#include "server/Service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <future>

namespace pimsy {
namespace {

using namespace server;

// Used twice: as the library's own payload limit and for the count that readForm() keeps.
constexpr std::size_t MAX_BODY_BYTES = 512 * 1024;

/// Also the longest that a silent client can hold up the stop.
constexpr int PATIENCE_SECONDS = 2;

void respond(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// Reads the form itself, since the library's own reader stops at 8 KB: less than a long friend list.
Status readForm(const httplib::Request& http, const httplib::ContentReader& read, Request& request) {
    // Collects a body that is not multipart. For a multipart one, beginPart moves `target` to the
    // field being read.
    std::string plain;
    std::string* target = &plain;
    std::size_t size = 0;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        // Map entries do not move, so the pointer holds while more parts are added. A repeated
        // name starts again from empty, so the last part wins.
        target = &(request.fields[part.name] = {});
        // Names count towards the limit too, and the 1 makes even a nameless part count. The sum
        // is tested at the next append.
        size += part.name.size() + 1;
        return true;
    };
    const auto append = [&](const char* bytes, std::size_t count) {
        target->append(bytes, count);
        // Returning false makes the library stop reading. Exactly 524288 bytes still pass.
        return (size += count) <= MAX_BODY_BYTES;
    };
    if (!(http.is_multipart_form_data() ? read(beginPart, append) : read(append))) {
        // The library can turn down a long body before append has seen a byte, which leaves `size`
        // at 0; the announced length then tells the cases apart. An announced 600000 gives
        // TOO_LARGE, a form broken off after 1000 bytes BAD_REQUEST.
        const auto announced = http.get_header_value<std::uint64_t>("Content-Length");
        return std::max<std::uint64_t>(size, announced) > MAX_BODY_BYTES ? TOO_LARGE : BAD_REQUEST;
    }
    // After a multipart form `plain` is empty and this adds nothing.
    httplib::Params fields;
    httplib::detail::parse_query_text(plain, fields);
    request.fields.insert(fields.begin(), fields.end());
    return OK;
}

} // namespace

class LocalServer::Listener {
public:
    // The prefix is 32 hexadecimal digits from two fresh seeds, or empty. The waiting loop below
    // also ends when the listening task has already returned, or it would spin for good.
    explicit Listener(const Options& options)
        : _service(options.dataDir, options.seed.value_or(freshSeed())),
          _prefix(options.secretPrefix ? fmt::format("/{:016x}{:016x}", freshSeed(), freshSeed()) : "") {
        configure();
        route();
        bind(options.bindAddress, options.port);
        _listening = std::async(std::launch::async, [this] { _http.listen_after_bind(); });
        // A stop that came before the loop has begun would be lost.
        while (!_http.is_running() &&
               _listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        }
    }

    // stop() makes the loop return; the destructor of `_listening` then waits for that before the
    // server and the service go.
    ~Listener() { _http.stop(); }

    [[nodiscard]] const std::string& url() const { return _url; }

private:
    void configure() {
        _http.set_tcp_nodelay(true);
        // A connection that is kept open would hold a thread, and the stop with it.
        _http.set_keep_alive_max_count(1);
        _http.set_keep_alive_timeout(PATIENCE_SECONDS);
        _http.set_read_timeout(PATIENCE_SECONDS);
        _http.set_write_timeout(PATIENCE_SECONDS);
        _http.set_payload_max_length(MAX_BODY_BYTES);
        // The default would let a second server share the port unnoticed.
        _http.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // Kept so that bind() can call listen() on it again with a longer queue.
            _socket = socket;
        });
    }

    void route() {
        _http.Get(".*", [this](const httplib::Request& http, httplib::Response& response) {
            respond(response, serve(http, {.method = Request::Method::Get}));
        });
        // Taking a ContentReader leaves the body unread until readForm() asks for it.
        _http.Post(".*", [this](const httplib::Request& http, httplib::Response& response,
                                const httplib::ContentReader& read) {
            Request request{.method = Request::Method::Post};
            const Status status = readForm(http, read, request);
            respond(response, status == OK ? serve(http, std::move(request))
                                           : errorReply(status, "the form is too large or cannot be read"));
        });
        _http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            // The library calls this for error replies made here as well; those already have a
            // body and are left as they are.
            if (response.body.empty())
                respond(response, errorReply(response.status, "the request cannot be understood"));
        });
    }

    void bind(const std::string& address, int port) {
        // A URL needs brackets around an IPv6 address: "::1" becomes "[::1]".
        const std::string host = address.find(':') == std::string::npos ? address : "[" + address + "]";
        // Cleared so that an older error is not reported when the address fails without setting
        // errno.
        errno = 0;
        const int bound = port == 0                           ? _http.bind_to_any_port(address)
                          : _http.bind_to_port(address, port) ? port
                                                              : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port,
                                                 errno ? std::strerror(errno) : "unknown address"));
        // The library queues five connections, fewer than a ranking's pictures; the rest would stall for 1 s.
        ::listen(_socket, SOMAXCONN);
        _url = fmt::format("http://{}:{}{}", host, bound, _prefix);
    }

    Reply serve(const httplib::Request& http, Request request) {
        // The added slash keeps a longer first segment that merely begins with the prefix from
        // matching.
        if (!http.path.starts_with(_prefix + "/"))
            return errorReply(NOT_FOUND, "no such address");
        // Keeps the leading slash: with the prefix "/ab", "/ab/x" becomes "/x".
        request.path = http.path.substr(_prefix.size());
        // The Host header holds the address that the client used, which may differ from the bound
        // one, for example after binding to 0.0.0.0.
        request.origin = http.has_header("Host") ? "http://" + http.get_header_value("Host") + _prefix : _url;
        return _service.handle(request, std::time(nullptr));
    }

    Service _service;
    std::string _prefix;
    std::string _url;
    httplib::Server _http;
    socket_t _socket = INVALID_SOCKET;
    std::future<void> _listening; ///< Last, so that its end is awaited before the rest is destroyed.
};

LocalServer::LocalServer(const Options& options) : _listener(std::make_unique<Listener>(options)) {}

// Defined here because unique_ptr needs the complete Listener to delete it.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::url() const {
    return _listener->url();
}

} // namespace pimsy
