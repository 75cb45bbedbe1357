#include "PasswordSeal.h"

#include "util/DPrintLog.h"
#include "util/DiskWrites.h"
#include "util/FileReads.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sodium.h>
#include <unistd.h>

namespace StandIn {

namespace {

constexpr int KeySize = crypto_secretbox_KEYBYTES;
constexpr int NonceSize = crypto_secretbox_NONCEBYTES;
constexpr int MacSize = crypto_secretbox_MACBYTES;

template<class Bytes>
const unsigned char* In(const Bytes& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

template<class Bytes>
unsigned char* Out(Bytes& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

} // namespace

PasswordSeal::PasswordSeal(const QString& configDir)
    : m_keyPath(QDir(configDir).filePath("door-passwords.key"))
{
}

std::optional<std::string> PasswordSeal::Seal(const std::string& password) const
{
    if (sodium_init() < 0)
        return std::nullopt;
    if (!QFile::exists(m_keyPath))
        MakeKey();
    const auto key = ReadKey();
    if (!key)
        return std::nullopt;

    const QByteArray nonce = RandomBytes(NonceSize);
    QByteArray box(static_cast<int>(password.size()) + MacSize, '\0');
    crypto_secretbox_easy(Out(box), In(password), password.size(), In(nonce), In(*key));
    return QByteArray(nonce + box).toBase64().toStdString();
}

std::optional<std::string> PasswordSeal::Unseal(const std::string& sealed) const
{
    const QByteArray nonceAndBox = QByteArray::fromBase64(QByteArray::fromStdString(sealed));
    const QByteArray box = nonceAndBox.mid(NonceSize);
    const auto key = ReadKey();
    if (sodium_init() < 0 || !key || box.size() < MacSize)
        return std::nullopt;

    std::string password(box.size() - MacSize, '\0');
    if (crypto_secretbox_open_easy(Out(password), In(box), box.size(), In(nonceAndBox), In(*key)) != 0)
        return std::nullopt;
    return password;
}

std::optional<QByteArray> PasswordSeal::ReadKey() const
{
    const FileReads::Content key = FileReads::ReadWhole(m_keyPath, KeySize);
    if (!key.IsRead() && key.outcome != FileReads::Outcome::Missing) {
        kvl::DPrintLog::instance()->Log("PasswordSeal.cpp", __LINE__, "ReadKey", "Store", kvl::DPrintLog::Notable,
                                        "Cannot read the key of the door passwords %s: %s", qUtf8Printable(m_keyPath),
                                        qUtf8Printable(key.problem));
    }
    return key.bytes.size() == KeySize ? std::optional(key.bytes) : std::nullopt;
}

void PasswordSeal::MakeKey() const
{
    // The folder, like the temporary file, is its owner's alone from the start, and the rename never replaces another
    // program's key.
    QTemporaryFile file(m_keyPath);
    if (DiskWrites::MakeFolder(QFileInfo(m_keyPath).path()) && file.open()
        && file.write(RandomBytes(KeySize)) == KeySize && file.flush() && ::fsync(file.handle()) == 0
        && file.rename(m_keyPath)) {
        file.setAutoRemove(false);
        // Passwords sealed with a key that a power cut takes back could never be read again.
        DiskWrites::SyncFolder(QFileInfo(m_keyPath).path());
    }
}

} // namespace StandIn
