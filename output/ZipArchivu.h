#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

struct zip;
struct zip_file;
class PolozkaZipu;

// A zip being written: entries are collected and the file appears at close,
// written under a temporary name beside the target and renamed over it, so
// that a run given up leaves the target as it was. A new zip replaces the
// target whole; doplnit keeps the entries of the existing zip that are not
// written again. Failures throw VelorError with libzip's words.
class ZapisZipu
{
public:
    explicit ZapisZipu(const QString &cil, bool doplnit = false);
    ~ZapisZipu();
    ZapisZipu(const ZapisZipu &) = delete;
    ZapisZipu &operator=(const ZapisZipu &) = delete;

    // The file is read when the zip is closed: it must exist until then.
    void pridejSoubor(const QString &polozka, const QString &soubor);
    void pridejData(const QString &polozka, const QByteArray &data);
    void zavri();

private:
    [[noreturn]] void selhani(const QString &co) const;
    void pridej(const QString &polozka, struct zip_source *zdroj);

    QString m_cil;
    struct zip *m_zip = nullptr;
};

// A zip being read. Entries are only found by their exact stored name and
// read straight from the zip, never extracted to disk.
class CteniZipu
{
public:
    explicit CteniZipu(const QString &soubor);
    ~CteniZipu();
    CteniZipu(const CteniZipu &) = delete;
    CteniZipu &operator=(const CteniZipu &) = delete;

    // The stored names, in the zip's order.
    QStringList polozky() const;
    // Whether the entry of that order is a symbolic link.
    bool jeOdkaz(int index) const;
    // The index of the entry of exactly that name, or -1.
    int najdi(const QString &nazev) const;
    // The bytes the entry takes in the zip, compressed.
    qint64 komprimovanaVelikost(int index) const;
    // The entry as a stream that fails past limit decompressed bytes.
    std::unique_ptr<PolozkaZipu> otevri(int index, qint64 limit) const;
    // A small entry read whole, within limit bytes.
    QByteArray cti(int index, qint64 limit) const;

private:
    QString m_soubor;
    struct zip *m_zip = nullptr;
};

// The stream of one entry; past its limit it fails and says so.
class PolozkaZipu : public QIODevice
{
public:
    PolozkaZipu(struct zip_file *soubor, QString nazev, qint64 limit);
    ~PolozkaZipu() override;
    bool isSequential() const override { return true; }
    // Why reading stopped early (the entry past its limit, a damaged
    // entry); empty while it reads well.
    const QString &chyba() const { return m_chyba; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct zip_file *m_soubor;
    QString m_nazev;
    qint64 m_limit;
    qint64 m_precteno = 0;
    QString m_chyba;
};
