/*
 * Writes and reads zip archives through libzip. A writer gathers entries in an open archive and
 * puts them on disk only in zavri; destroyed before that, it discards them. A reader addresses
 * entries by index, which najdi gives for a name, and the contents pass through a stream that
 * counts decompressed bytes against the caller's limit.
 */
#include "output/ZipArchivu.h"

#include "core/VelorError.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

namespace
{

QString textChyby(int kod)
{
    zip_error_t chyba;
    zip_error_init_with_code(&chyba, kod);
    // The message belongs to chyba, so it is copied before chyba is released.
    const QString text = QString::fromUtf8(zip_error_strerror(&chyba));
    zip_error_fini(&chyba);
    return text;
}

zip_t *otevriZip(const QString &soubor, int priznaky)
{
    int kod = 0;
    zip_t *z = zip_open(QFile::encodeName(soubor).constData(), priznaky, &kod);
    if (!z)
        throw VelorError(QStringLiteral("Soubor %1 nelze otevřít jako zip: %2").arg(soubor, textChyby(kod)));
    return z;
}

} // namespace

ZapisZipu::ZapisZipu(const QString &cil, bool doplnit) : m_cil(cil)
{
    // Without ZIP_CREATE the zip to be added to must already exist; ZIP_TRUNCATE ignores what an
    // existing file holds.
    m_zip = otevriZip(cil, doplnit ? 0 : ZIP_CREATE | ZIP_TRUNCATE);
}

ZapisZipu::~ZapisZipu()
{
    if (m_zip)
        zip_discard(m_zip);
}

void ZapisZipu::selhani(const QString &co) const
{
    throw VelorError(QStringLiteral("%1 (%2): %3").arg(co, m_cil, QString::fromUtf8(zip_strerror(m_zip))));
}

// Takes over zdroj; a null one is reported with the error libzip left in the archive. libzip owns
// the source only once zip_file_add succeeds, so after a failure it is freed here.
void ZapisZipu::pridej(const QString &polozka, zip_source_t *zdroj)
{
    if (!zdroj)
        selhani(QStringLiteral("Položku %1 nelze připravit").arg(polozka));
    if (zip_file_add(m_zip, polozka.toUtf8().constData(), zdroj, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(zdroj);
        selhani(QStringLiteral("Položku %1 nelze přidat do zipu").arg(polozka));
    }
}

void ZapisZipu::pridejSoubor(const QString &polozka, const QString &soubor)
{
    pridej(polozka, zip_source_file(m_zip, QFile::encodeName(soubor).constData(), 0, -1));
}

void ZapisZipu::pridejData(const QString &polozka, const QByteArray &data)
{
    // libzip frees its own copy once the zip is written.
    void *kopie = std::malloc(static_cast<size_t>(std::max<qsizetype>(data.size(), 1)));
    // At least one byte is requested because malloc(0) may return null, and an empty entry would
    // then look like a lack of memory.
    if (!kopie)
        throw VelorError(QStringLiteral("Nedostatek paměti pro položku %1.").arg(polozka));
    std::memcpy(kopie, data.constData(), static_cast<size_t>(data.size()));
    zip_source_t *zdroj = zip_source_buffer(m_zip, kopie, static_cast<zip_uint64_t>(data.size()), 1);
    // Without a source nothing else owns the buffer, and pridej throws on the null, so it is freed
    // first.
    if (!zdroj)
        std::free(kopie);
    pridej(polozka, zdroj);
}

void ZapisZipu::zavri()
{
    // A failed zip_close leaves the archive open: selhani can still read its error and the
    // destructor discards it. After success the handle is gone, so m_zip is cleared to keep the
    // destructor off it.
    if (zip_close(m_zip) != 0)
        selhani(QStringLiteral("Zip nelze zapsat"));
    m_zip = nullptr;
}

CteniZipu::CteniZipu(const QString &soubor) : m_soubor(soubor)
{
    m_zip = otevriZip(soubor, ZIP_RDONLY);
}

CteniZipu::~CteniZipu()
{
    zip_close(m_zip);
}

QStringList CteniZipu::polozky() const
{
    QStringList nazvy;
    const zip_int64_t pocet = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < pocet; ++i) {
        const char *nazev = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An unreadable name still takes its place, so positions in the list equal the zip indexes
        // that najdi returns.
        nazvy.append(nazev ? QString::fromUtf8(nazev) : QString());
    }
    return nazvy;
}

bool CteniZipu::jeOdkaz(int index) const
{
    zip_uint8_t system = 0;
    zip_uint32_t atributy = 0;
    if (zip_file_get_external_attributes(m_zip, static_cast<zip_uint64_t>(index), 0, &system, &atributy) != 0)
        return false;
    // For Unix entries the upper 16 bits hold the file mode: 0xA1FF0000 gives 0xA1FF, whose type
    // bits 0xA000 mean a link.
    return system == ZIP_OPSYS_UNIX && ((atributy >> 16) & S_IFMT) == S_IFLNK;
}

int CteniZipu::najdi(const QString &nazev) const
{
    return polozky().indexOf(nazev);
}

qint64 CteniZipu::komprimovanaVelikost(int index) const
{
    zip_stat_t popis;
    zip_stat_init(&popis);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &popis) != 0 || !(popis.valid & ZIP_STAT_COMP_SIZE))
        throw VelorError(QStringLiteral("Položku %1 zipu %2 nelze číst: %3")
                             .arg(polozky().value(index), m_soubor, QString::fromUtf8(zip_strerror(m_zip))));
    return static_cast<qint64>(popis.comp_size);
}

std::unique_ptr<PolozkaZipu> CteniZipu::otevri(int index, qint64 limit) const
{
    const QString nazev = polozky().value(index);
    zip_file_t *soubor = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!soubor)
        throw VelorError(QStringLiteral("Položku %1 zipu %2 nelze číst: %3")
                             .arg(nazev, m_soubor, QString::fromUtf8(zip_strerror(m_zip))));
    // The stream takes over soubor and closes it. It reads from m_zip, so it has to be used while
    // this reader lives.
    auto zarizeni = std::make_unique<PolozkaZipu>(soubor, nazev, limit);
    zarizeni->open(QIODevice::ReadOnly);
    return zarizeni;
}

QByteArray CteniZipu::cti(int index, qint64 limit) const
{
    const std::unique_ptr<PolozkaZipu> polozka = otevri(index, limit);
    const QByteArray obsah = polozka->readAll();
    // readAll returns what came before a failure, so a cut-off entry can be told only by chyba.
    if (!polozka->chyba().isEmpty())
        throw VelorError(polozka->chyba());
    return obsah;
}

PolozkaZipu::PolozkaZipu(zip_file_t *soubor, QString nazev, qint64 limit)
    : m_soubor(soubor), m_nazev(std::move(nazev)), m_limit(limit)
{
}

PolozkaZipu::~PolozkaZipu()
{
    zip_fclose(m_soubor);
}

qint64 PolozkaZipu::readData(char *data, qint64 maxSize)
{
    if (!m_chyba.isEmpty())
        return -1;
    const zip_int64_t precteno = zip_fread(m_soubor, data, static_cast<zip_uint64_t>(maxSize));
    if (precteno < 0) {
        m_chyba = QStringLiteral("Položku %1 zipu nelze číst: %2")
                      .arg(m_nazev, QString::fromUtf8(zip_file_strerror(m_soubor)));
        return -1;
    }
    m_precteno += precteno;
    // The count runs across calls: with a limit of 100, reads of 60 and 50 make 110 and the second
    // fails, while exactly 100 passes.
    if (m_precteno > m_limit) {
        m_chyba = QStringLiteral("Položka %1 zipu je větší než povolených %2 bajtů.").arg(m_nazev).arg(m_limit);
        return -1;
    }
    return precteno;
}
