// The editors keep what they make while they run in the user's own folders: the socket by which
// another program finds the holder of a document lies in the user's runtime folder, nothing lands
// in the temporary folder, and a socket left behind by a program that died is taken over.
#include "support/temp_folder.h"

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Gives an empty path when QUILL_PROGRAM_DIR is unset, so each program is then looked up by its
// bare name.
fs::path programFolder()
{
    const char* dir = std::getenv("QUILL_PROGRAM_DIR");
    return dir ? fs::path(dir) : fs::path();
}

// Every file below folder, as paths relative to it.
std::vector<std::string> filesBelow(const fs::path& folder)
{
    std::vector<std::string> found;
    std::error_code ec;
    // With the error_code overloads a missing or unreadable folder gives an empty list instead of
    // throwing, and the walk stops at the first error.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_directory())
            found.push_back(fs::relative(it->path(), folder).string());
    return found;
}

// The sockets in the suite's runtime folder, waiting up to 30 s for the first.
std::vector<fs::path> socketsAppearingIn(const fs::path& folder)
{
    // 300 rounds of 100 ms make up the 30 seconds; the first round that finds any socket returns
    // them all.
    for (int i = 0; i < 300; ++i) {
        std::vector<fs::path> sockets;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_socket())
                sockets.push_back(it->path());
        if (!sockets.empty())
            return sockets;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

// Sends "state" and returns the reply line without surrounding blanks; the bracketed strings mark
// a failed connection or a missing reply.
std::string ask(const fs::path& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath.string()));
    if (!socket.waitForConnected(2000))
        return "(not connected)";
    socket.write("state\n");
    socket.waitForBytesWritten(2000);
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(5000))
            return "(no answer)";
    return socket.readLine(32).trimmed().toStdString();
}

class Running {
public:
    // The environment starts empty, so the editor sees only these variables; home, runtime and
    // temporary folders all lie inside the test's folder, where they can be checked.
    Running(const fs::path& program, const fs::path& document, const quill_test::TempFolder& user)
    {
        QProcessEnvironment env;
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("HOME", QString::fromStdString(user.file("home")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(user.file("runtime")));
        env.insert("TMPDIR", QString::fromStdString(user.file("tmp")));
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        process_.setProcessEnvironment(env);
        process_.start(QString::fromStdString(program.string()), {QString::fromStdString(document.string())});
    }
    // Killed instead of asked to quit, so the editor gets no chance to remove its socket.
    ~Running()
    {
        process_.kill();   // as a crash would: whatever it leaves behind stays
        process_.waitForFinished(10000);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    QProcess process_;
};

TEST(PrivateRuntimeFiles, EachEditorListensInTheUsersRuntimeFolderAndWritesNothingToTheTemporaryFolder)
{
    // Each editor is paired with an example document in its own format.
    for (const auto& [program, document] : {std::pair{"schemora", "rc_filter.pic"}, std::pair{"tracelyn", "rc_filter.tlz"}}) {
        SCOPED_TRACE(program);
        const fs::path built = programFolder() / program;
        if (!fs::exists(built))
            GTEST_SKIP() << "the programs are built by the full build";
        quill_test::TempFolder user;
        for (const char* folder : {"home", "runtime", "tmp", "docs"})
            fs::create_directories(user.file(folder));
        // The runtime folder is set to owner-only access before the editor starts.
        fs::permissions(user.file("runtime"), fs::perms::owner_all, fs::perm_options::replace);
        const fs::path copy = fs::path(user.file("docs")) / document;
        fs::copy_file(programFolder() / "examples" / document, copy);

        // The editor's sockets are expected in this subfolder of the runtime folder.
        const fs::path runtime = fs::path(user.file("runtime")) / "Quillmere";
        fs::path left;
        {
            // The editor runs only inside this block; leaving it kills the process.
            const Running editor(built, copy, user);
            const std::vector<fs::path> sockets = socketsAppearingIn(runtime);
            ASSERT_EQ(sockets.size(), 1u);
            EXPECT_EQ(fs::status(runtime).permissions(), fs::perms::owner_all) << "only the user may enter";
            EXPECT_EQ(ask(sockets[0]), "unchanged");
            EXPECT_EQ(filesBelow(user.file("tmp")), std::vector<std::string>{});
            left = sockets[0];
        }
        ASSERT_TRUE(fs::exists(left)) << "a killed editor leaves its socket";
        const Running again(built, copy, user);
        // Waits up to 30 seconds for the second editor to answer on the path the first one left
        // behind.
        for (int i = 0; i < 300 && ask(left) != "unchanged"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(ask(left), "unchanged") << "the next editor takes the stale socket over";
        EXPECT_EQ(filesBelow(user.file("tmp")), std::vector<std::string>{});
    }
}

}  // namespace
