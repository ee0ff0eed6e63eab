// Documents held across the suite's programs: another program's request reaches the holder over
// its local socket, and a holder that reads the document again (closing and reopening it, which
// withdraws and publishes it anew) still answers and goes on answering.
#include "platform/core/user_folders.h"
#include "platform/qt_host/qt_ui_host.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace plat {
class Dialog {};   // the framework's dialogs; the host only passes them on
}  // namespace plat

namespace {

using plat::DocumentOwnerAnswer;
using plat::DocumentOwnerRequest;

namespace fs = std::filesystem;

// Where the holder of path listens: its socket in the user's runtime folder.
QString socketOf(const std::string& path)
{
    const std::string canonical = fs::weakly_canonical(path).string();
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(canonical), QCryptographicHash::Sha1);
    return QString::fromStdString(plat::userRuntimeFolder()) + "/document-" + QString::fromLatin1(digest.toHex().left(24));
}

// The user's folders of one test: a runtime folder only the user may enter (or none), a cache
// and a temporary folder, each private to the test, and the environment put back afterwards.
class PrivateFolders {
public:
    explicit PrivateFolders(bool withRuntime, mode_t runtimeMode = 0700)
    {
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR"})
            saved_.emplace_back(name, std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
        fs::create_directories(runtime());
        ::chmod(runtime().c_str(), runtimeMode);
        if (withRuntime)
            ::setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("XDG_CACHE_HOME", folder_.file("cache").c_str(), 1);
        fs::create_directories(folder_.file("tmp"));
        ::setenv("TMPDIR", folder_.file("tmp").c_str(), 1);
    }
    ~PrivateFolders()
    {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;
    std::string runtime() const { return folder_.file("runtime"); }
    std::string file(const std::string& name) const { return folder_.file(name); }

private:
    quill_test::TempFolder folder_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// What another program does: connects to the holder's socket, asks, and reads the one-line
// answer while this program's loop (the holder) runs; empty when the holder went away.
std::string askAsAnotherProgram(const std::string& path, const char* request)
{
    const QString name = socketOf(path);
    QLocalSocket socket;
    socket.connectToServer(name);
    QElapsedTimer waited;
    waited.start();
    while (socket.state() == QLocalSocket::ConnectingState && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    if (socket.state() != QLocalSocket::ConnectedState)
        return "(not connected)";
    socket.write(request);
    socket.flush();
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        socket.waitForReadyRead(10);
    }
    return socket.readLine(32).trimmed().toStdString();
}

TEST(QtDocumentOwners, AHolderThatReadsItsDocumentAgainAnswersAndStaysTheHolder)
{
    const PrivateFolders folders(true);
    plat::QtUiHost host;
    quill_test::TempFolder folder;
    const std::string path = folder.file("board.tlz");
    std::ofstream(path) << "board";

    int reloads = 0;
    std::function<DocumentOwnerAnswer(DocumentOwnerRequest)> answer;
    answer = [&](DocumentOwnerRequest request) {
        if (request == DocumentOwnerRequest::State)
            return DocumentOwnerAnswer::Unchanged;
        // Closing the document withdraws it; the document opened again publishes it anew.
        ++reloads;
        host.publishDocument(path, {});
        host.publishDocument(path, answer);
        return DocumentOwnerAnswer::Reloaded;
    };
    host.publishDocument(path, answer);

    EXPECT_EQ(askAsAnotherProgram(path, "state\n"), "unchanged");
    EXPECT_EQ(askAsAnotherProgram(path, "reload\n"), "reloaded");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(askAsAnotherProgram(path, "state\n"), "unchanged") << "held by the document opened again";
    EXPECT_EQ(askAsAnotherProgram(path, "what\n"), "failed");

    host.publishDocument(path, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(host.askDocumentOwner(path, DocumentOwnerRequest::State), DocumentOwnerAnswer::NotOpen);
}

// The sockets lie in the user's runtime folder, in a folder only the user may enter; without a
// runtime folder (or with one others may enter) in a private folder under the cache; never in
// the temporary folder all users share.
TEST(QtDocumentOwners, SocketsLieInAFolderOnlyTheUserMayEnter)
{
    struct Case { bool runtime; mode_t mode; std::string expected; };
    for (const Case& c : {Case{true, 0700, "runtime/Quillmere"}, Case{false, 0700, "cache/Quillmere/run"},
                          Case{true, 0755, "cache/Quillmere/run"}}) {
        SCOPED_TRACE(c.expected);
        const PrivateFolders folders(c.runtime, c.mode);
        plat::QtUiHost host;
        const std::string path = folders.file("board.tlz");
        std::ofstream(path) << "board";
        host.publishDocument(path, [](DocumentOwnerRequest) { return DocumentOwnerAnswer::Unchanged; });

        const std::string folder = folders.file(c.expected);
        EXPECT_EQ(plat::userRuntimeFolder(), folder);
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_TRUE(fs::is_socket(socketOf(path).toStdString())) << socketOf(path).toStdString();
        EXPECT_EQ(askAsAnotherProgram(path, "state\n"), "unchanged");
        EXPECT_TRUE(fs::is_empty(folders.file("tmp")));
        host.publishDocument(path, {});
        QCoreApplication::processEvents();
        EXPECT_FALSE(fs::exists(socketOf(path).toStdString())) << "a withdrawn document leaves no socket";
    }
}

// A listener of someone else's making under path: takes one connection, answers reply, and
// goes away leaving its socket file behind, as a crashed or foreign program would.
std::thread serveOnceAndLeave(const std::string& path, std::string reply)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(::listen(listener, 4), 0);
    return std::thread([listener, reply = std::move(reply)] {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) == 1) {
            const int peer = ::accept(listener, nullptr, nullptr);
            [[maybe_unused]] const ssize_t sent = ::write(peer, reply.data(), reply.size());
            ::close(peer);
        }
        ::close(listener);
    });
}

// Something under a document's name that does not answer in the suite's words is no holder:
// asking finds the document not open and clears it away, and publishing replaces it.
TEST(QtDocumentOwners, ASocketThatDoesNotAnswerInOurWordsIsStaleAndReplaced)
{
    const PrivateFolders folders(true);
    plat::QtUiHost host;
    const std::string path = folders.file("board.tlz");
    std::ofstream(path) << "board";
    const std::string socket = socketOf(path).toStdString();

    std::thread stranger = serveOnceAndLeave(socket, "hello there\n");
    EXPECT_EQ(host.askDocumentOwner(path, DocumentOwnerRequest::Reload), DocumentOwnerAnswer::NotOpen);
    stranger.join();
    EXPECT_FALSE(fs::exists(socket)) << "the stale socket was removed";

    stranger = serveOnceAndLeave(socket, "busy but not really\n");
    host.publishDocument(path, [](DocumentOwnerRequest) { return DocumentOwnerAnswer::Unsaved; });
    stranger.join();
    EXPECT_EQ(askAsAnotherProgram(path, "state\n"), "unsaved") << "the publisher took the name over";
    host.publishDocument(path, {});
}

}  // namespace
