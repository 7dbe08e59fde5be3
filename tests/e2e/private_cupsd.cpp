#include "tests/e2e/private_cupsd.h"

#include <sys/prctl.h>
#include <sys/stat.h>

#include <csignal>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

constexpr int kStartTimeoutMs = 15000;
constexpr int kToolTimeoutMs = 30000;

bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text.toUtf8()) >= 0;
}

}  // namespace

PrivateCupsd::PrivateCupsd() : m_root(QDir::tempPath() + QStringLiteral("/vemsor-cups-XXXXXX")) {}

PrivateCupsd::~PrivateCupsd() {
    Stop();
}

QString PrivateCupsd::Socket() const {
    return m_root.filePath(QStringLiteral("cups.sock"));
}

bool PrivateCupsd::Start(std::string& error) {
    if (!m_root.isValid()) {
        error = "no temporary folder";
        return false;
    }
    // The filters run as the scheduler's unprivileged user and must reach the spool.
    QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
    QDir root(m_root.path());
    for (const char* folder : {"spool", "tmp", "cache", "state", "log", "ppd"}) {
        root.mkpath(QString::fromLatin1(folder));
    }
    // The filters write their temporary files here as that user.
    chmod(QFile::encodeName(root.filePath("tmp")).constData(), 01777);
    const QString cupsd = QStringLiteral(
                              "Listen %1\n"
                              "Browsing No\n"
                              "WebInterface No\n"
                              "LogLevel warn\n"
                              "PreserveJobFiles Yes\n"
                              "DefaultAuthType None\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                              "  </Limit>\n</Policy>\n")
                              .arg(Socket());
    const QString files = QStringLiteral(
                              "ServerRoot %1\n"
                              "RequestRoot %1/spool\n"
                              "TempDir %1/tmp\n"
                              "CacheDir %1/cache\n"
                              "StateDir %1/state\n"
                              "ErrorLog %1/log/error_log\n"
                              "AccessLog %1/log/access_log\n"
                              "PageLog %1/log/page_log\n"
                              "ServerBin /usr/lib/cups\n"
                              "DataDir /usr/share/cups\n"
                              "DocumentRoot /usr/share/cups/doc-root\n"
                              "SystemGroup root\n")
                              .arg(m_root.path());
    if (!WriteFile(root.filePath("cupsd.conf"), cupsd) ||
        !WriteFile(root.filePath("cups-files.conf"), files)) {
        error = "cannot write the configuration";
        return false;
    }

    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessChannelMode(QProcess::MergedChannels);
    // Should the test process die on the way, the scheduler goes with it.
    m_daemon->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon->start(QStringLiteral("cupsd"),
                    {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath("cupsd.conf"),
                     QStringLiteral("-s"), root.filePath("cups-files.conf")});
    if (!m_daemon->waitForStarted()) {
        error = "cupsd did not start: " + m_daemon->errorString().toStdString();
        m_daemon.reset();
        return false;
    }
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        QString out;
        if (RunTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out) == 0 &&
            out.contains(QStringLiteral("is running"))) {
            return true;
        }
        if (m_daemon->state() == QProcess::NotRunning) break;
        QThread::msleep(100);
    }
    error = "cupsd does not answer: " + QString::fromLocal8Bit(m_daemon->readAll()).toStdString() +
            LogTail().toStdString();
    Stop();
    return false;
}

void PrivateCupsd::Stop() {
    if (!m_daemon) return;
    if (m_daemon->state() != QProcess::NotRunning) {
        m_daemon->terminate();
        if (!m_daemon->waitForFinished(10000)) {
            m_daemon->kill();
            m_daemon->waitForFinished(5000);
        }
    }
    m_daemon.reset();
}

bool PrivateCupsd::AddDefaultPrinter(const QString& name, const QString& deviceUri,
                                     const QString& ppd, const QStringList& options,
                                     std::string& error) {
    QString out;
    QStringList arguments = {
        QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), deviceUri,
        QStringLiteral("-P"), ppd};
    for (const QString& option : options) arguments << QStringLiteral("-o") << option;
    if (RunTool(QStringLiteral("lpadmin"), arguments, &out) != 0) {
        error = "lpadmin -p failed: " + out.toStdString();
        return false;
    }
    if (RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}, &out) != 0) {
        error = "lpadmin -d failed: " + out.toStdString();
        return false;
    }
    return true;
}

int PrivateCupsd::RunTool(const QString& tool, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output != nullptr) *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool PrivateCupsd::Idle() {
    QString out;
    return RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &out) == 0 &&
           out.trimmed().isEmpty();
}

QStringList PrivateCupsd::JobDocuments() const {
    QStringList documents;
    const QDir spool(m_root.filePath(QStringLiteral("spool")));
    for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name)) {
        documents << spool.filePath(name);
    }
    return documents;
}

QString PrivateCupsd::LogTail() const {
    QFile log(m_root.filePath(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = log.readAll();
    return QString::fromLocal8Bit(text.right(4000));
}
