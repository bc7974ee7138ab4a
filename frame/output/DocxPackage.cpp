#include "frame/output/DocxPackage.h"

#include "core/SouborVeSlozce.h"
#include "core/VelorError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <zip.h>

namespace
{

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// An archive open for the lifetime of the object; discarded unless closed.
class ZipArchive
{
public:
    ZipArchive(const QString &path, int flags) : m_path(path)
    {
        int code = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), flags, &code);
        if (!m_zip)
            throw VelorError(
                QStringLiteral("Soubor %1 nelze otevřít jako dokument: %2").arg(path, zipErrorText(code)));
    }
    ~ZipArchive()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    zip_t *get() const { return m_zip; }
    [[noreturn]] void fail(const QString &what) const
    {
        throw VelorError(
            QStringLiteral("%1 (%2): %3").arg(what, m_path, QString::fromUtf8(zip_strerror(m_zip))));
    }
    void close()
    {
        if (zip_close(m_zip) != 0)
            fail(QStringLiteral("Dokument nelze uložit"));
        m_zip = nullptr;
    }

private:
    QString m_path;
    zip_t *m_zip = nullptr;
};

// A new file of a unique name in a folder, removed unless kept.
class StagingFile : public QFile
{
public:
    explicit StagingFile(const QString &folder)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            setFileName(QDir(folder).filePath(
                QStringLiteral(".velor-%1")
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
            if (open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return;
            if (QFile::exists(fileName()))
                continue;
            break;
        }
        throw VelorError(QStringLiteral("Ve složce %1 nelze vytvořit soubor: %2").arg(folder, errorString()));
    }
    ~StagingFile() override
    {
        if (!m_kept)
            remove();
    }
    StagingFile(const StagingFile &) = delete;
    StagingFile &operator=(const StagingFile &) = delete;
    void keep() { m_kept = true; }

private:
    bool m_kept = false;
};

} // namespace

namespace DocxPackage
{

QStringList entryNames(const QString &path)
{
    ZipArchive archive(path, ZIP_RDONLY);
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(zip_get_name(archive.get(), zip_uint64_t(i), 0)));
    return names;
}

QByteArray readEntry(const QString &path, const QString &entry)
{
    ZipArchive archive(path, ZIP_RDONLY);
    const QByteArray name = entry.toUtf8();
    zip_stat_t stat;
    if (zip_stat(archive.get(), name.constData(), 0, &stat) != 0)
        archive.fail(QStringLiteral("V dokumentu chybí část %1").arg(entry));
    zip_file_t *file = zip_fopen(archive.get(), name.constData(), 0);
    if (!file)
        archive.fail(QStringLiteral("Část %1 dokumentu nelze číst").arg(entry));
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    if (read < 0 || zip_uint64_t(read) != stat.size)
        archive.fail(QStringLiteral("Část %1 dokumentu nelze číst").arg(entry));
    return data;
}

void writeCopy(const QString &source, const QString &target, const QMap<QString, QByteArray> &parts)
{
    requireFileNameFits(target);
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze číst: %2").arg(source, input.errorString()));
    const QByteArray original = input.readAll();
    input.close();

    // The copy is written beside the target and renamed over it at the end.
    // It is made as any new file is, and takes over the permissions of the
    // file it replaces.
    const QFileInfo existing(target);
    StagingFile staging(existing.absolutePath());
    if (staging.write(original) < 0 || !staging.flush())
        throw VelorError(QStringLiteral("Dokument %1 nelze zapsat: %2").arg(target, staging.errorString()));
    staging.close();

    ZipArchive archive(staging.fileName(), 0);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        // libzip reads the buffer at close, while parts still holds it.
        zip_source_t *data =
            zip_source_buffer(archive.get(), part.value().constData(), zip_uint64_t(part.value().size()), 0);
        if (!data)
            archive.fail(QStringLiteral("Dokument nelze uložit"));
        if (zip_file_add(archive.get(), part.key().toUtf8().constData(), data,
                         ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            archive.fail(QStringLiteral("Dokument nelze uložit"));
        }
    }
    archive.close();

    if (existing.exists() && !staging.setPermissions(existing.permissions()))
        throw VelorError(
            QStringLiteral("Dokumentu %1 nelze ponechat jeho práva: %2").arg(target, staging.errorString()));
    QFile::remove(target);
    if (!staging.rename(target))
        throw VelorError(QStringLiteral("Dokument %1 nelze zapsat: %2").arg(target, staging.errorString()));
    staging.keep();
}

} // namespace DocxPackage
