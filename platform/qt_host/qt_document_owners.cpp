// One window per file across the suite's programs: the holder of a document listens on a local
// socket named after the file; any other program asks there before it opens the file itself.
// The sockets live in the user's own runtime folder, which no other user can enter, so nobody
// else can take a document's name first or listen in.
#include "platform/qt_host/qt_host_impl.h"

#include "platform/core/user_folders.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace plat {
namespace {

constexpr int kConnectMs = 1000;
// Reading a board again may take a moment; a holder that has not answered by then is busy.
constexpr int kAnswerMs = 8000;
constexpr qint64 kLongestRequest = 16;

std::string canonicalOf(std::string_view path)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
    return ec ? std::string(path) : p.string();
}

// The socket's full path in the runtime folder; "" when there is no private folder to put it in
// (the document is then held by this program alone, without a socket).
QString serverNameOf(const std::string& canonical)
{
    const std::string folder = userRuntimeFolder();
    if (folder.empty())
        return {};
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(canonical), QCryptographicHash::Sha1);
    return QString::fromStdString(folder) + QStringLiteral("/document-") + QString::fromLatin1(digest.toHex().left(24));
}

const char* wordOf(DocumentOwnerAnswer answer)
{
    switch (answer) {
    case DocumentOwnerAnswer::NotOpen: return "notopen";
    case DocumentOwnerAnswer::Unchanged: return "unchanged";
    case DocumentOwnerAnswer::Unsaved: return "unsaved";
    case DocumentOwnerAnswer::Busy: return "busy";
    case DocumentOwnerAnswer::Reloaded: return "reloaded";
    case DocumentOwnerAnswer::Failed: return "failed";
    }
    return "failed";
}

// The answer a word stands for; nothing when the word is not one of ours.
std::optional<DocumentOwnerAnswer> answerOfWord(const QByteArray& word)
{
    for (const DocumentOwnerAnswer a : {DocumentOwnerAnswer::NotOpen, DocumentOwnerAnswer::Unchanged,
                                        DocumentOwnerAnswer::Unsaved, DocumentOwnerAnswer::Busy,
                                        DocumentOwnerAnswer::Reloaded, DocumentOwnerAnswer::Failed})
        if (word == wordOf(a))
            return a;
    return std::nullopt;
}

enum class Holder { None, Ours, Silent, Stale };

// Who listens under name and answers request: one of the suite's programs (answering in its
// words), nobody, a listener that does not answer in time (a program of ours at work: only this
// user can listen in the folder), or something that answers in other words, which is stale.
Holder askHolder(const QString& name, const char* request, int answerMs, DocumentOwnerAnswer* answer)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs))
        return Holder::None;
    socket.write(request);
    if (!socket.waitForBytesWritten(kConnectMs) && !socket.canReadLine())
        return socket.state() == QLocalSocket::ConnectedState ? Holder::Silent : Holder::Stale;
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return Holder::Stale;   // hung up without a word
        if (!socket.waitForReadyRead(answerMs))
            return socket.state() == QLocalSocket::ConnectedState ? Holder::Silent : Holder::Stale;
    }
    const std::optional<DocumentOwnerAnswer> word = answerOfWord(socket.readLine(kLongestRequest).trimmed());
    if (!word)
        return Holder::Stale;
    if (answer)
        *answer = *word;
    return Holder::Ours;
}

}  // namespace

void QtUiHost::publishDocument(std::string_view path, DocumentOwnerHandler handler)
{
    const std::string key = canonicalOf(path);
    auto& held = impl_->heldDocuments;
    if (const auto it = held.find(key); it != held.end()) {
        if (handler) {
            it->second.handler = std::move(handler);
            return;
        }
        // Withdrawn while answering (a reload closes the document): the connection being
        // answered belongs to this server, so it goes only once control is back in the loop.
        if (auto* server = qobject_cast<QLocalServer*>(it->second.server.data())) {
            server->close();
            server->deleteLater();
        }
        held.erase(it);
        return;
    }
    if (!handler || !QCoreApplication::instance())
        return;
    const QString name = serverNameOf(key);
    if (name.isEmpty())
        return;
    // Another of the suite's programs holds the file already: it stays the one that answers for
    // it. Anything else found under the name is stale and is replaced.
    if (const Holder holder = askHolder(name, "state\n", kConnectMs, nullptr);
        holder == Holder::Ours || holder == Holder::Silent)
        return;
    QLocalServer::removeServer(name);
    auto* server = new QLocalServer(&impl_->timerOwner);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        delete server;
        return;
    }
    Impl* impl = impl_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, impl, key] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, impl, key] {
                if (!peer->canReadLine()) {
                    if (peer->bytesAvailable() > kLongestRequest)
                        peer->abort();
                    return;
                }
                const QByteArray line = peer->readLine(kLongestRequest).trimmed();
                const QPointer<QLocalSocket> alive(peer);
                DocumentOwnerAnswer answer = DocumentOwnerAnswer::Busy;
                const auto it = impl->heldDocuments.find(key);
                // A copy: answering may close the document, which withdraws this very entry.
                const DocumentOwnerHandler handler = it != impl->heldDocuments.end() ? it->second.handler : nullptr;
                if (!handler)
                    answer = DocumentOwnerAnswer::NotOpen;
                else if (line == "state")
                    answer = handler(DocumentOwnerRequest::State);
                else if (line == "reload")
                    answer = QApplication::activeModalWidget() ? DocumentOwnerAnswer::Busy
                                                               : handler(DocumentOwnerRequest::Reload);
                else
                    answer = DocumentOwnerAnswer::Failed;
                if (!alive)
                    return;
                peer->write(QByteArray(wordOf(answer)) + "\n");
                peer->flush();
                peer->disconnectFromServer();
            });
        }
    });
    held.emplace(key, Impl::HeldDocument{server, std::move(handler)});
}

DocumentOwnerAnswer QtUiHost::askDocumentOwner(std::string_view path, DocumentOwnerRequest request)
{
    const std::string key = canonicalOf(path);
    // This program's own documents answer here; they are not held by another.
    if (const auto it = impl_->heldDocuments.find(key); it != impl_->heldDocuments.end()) {
        const DocumentOwnerHandler handler = it->second.handler;
        return handler ? handler(request) : DocumentOwnerAnswer::NotOpen;
    }
    const QString name = serverNameOf(key);
    if (name.isEmpty())
        return DocumentOwnerAnswer::NotOpen;
    DocumentOwnerAnswer answer = DocumentOwnerAnswer::NotOpen;
    switch (askHolder(name, request == DocumentOwnerRequest::Reload ? "reload\n" : "state\n", kAnswerMs, &answer)) {
    case Holder::Ours: return answer;
    case Holder::Silent: return DocumentOwnerAnswer::Busy;
    case Holder::None: return DocumentOwnerAnswer::NotOpen;
    case Holder::Stale: break;
    }
    // Nothing of ours holds the file: what sits under its name is left over and goes.
    QLocalServer::removeServer(name);
    return DocumentOwnerAnswer::NotOpen;
}

}  // namespace plat
