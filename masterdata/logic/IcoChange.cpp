#include "masterdata/logic/IcoChange.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/TPoznamky.h"

namespace
{
// The ids of the rows the condition selects, locked for the transaction;
// a row that a window holds elsewhere fails the change, since that window
// would later write the old key back.
QList<qint64> zamkniRadky(const QString &tabulka, const QString &podminka, const QVariantList &hodnoty)
{
    RowLock::lockTableForWriter(RecordStore::spojeni(), tabulka);
    QSqlQuery radky = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select id from ") + tabulka + podminka +
                                    TQZ_F_DATA::instance().dialect().forUpdate(),
                                hodnoty);
    QList<qint64> ids;
    while (radky.next())
        ids << radky.value(0).toLongLong();
    if (RowLock::isAnyHeldElsewhere(RecordStore::spojeni(), tabulka, ids))
        throw VelorError(ChybaZamceneVety,
                         QStringLiteral("Záznam tabulky %1 je právě zpracováván jiným uživatelem.").arg(tabulka));
    return ids;
}

// One update of the rows of a condition, after they are locked.
void prepis(const QString &tabulka, const QString &nastav, const QVariantList &hodnoty, const QString &podminka,
            const QVariantList &hodnotyPodminky)
{
    if (zamkniRadky(tabulka, podminka, hodnotyPodminky).isEmpty())
        return;
    Sql::exec(RecordStore::spojeni(), QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + nastav + podminka,
              hodnoty + hodnotyPodminky);
}

QString kodPoznamky(int ico, int orgj)
{
    return QString::number(ico) + QString::number(orgj);
}

bool maPoznamku(int ico, int orgj)
{
    return Sql::exists(RecordStore::spojeni(),
                       QStringLiteral("select id from ") + Tab_poznamky + QStringLiteral(" where typ = 'P' and kod = ?"),
                       {kodPoznamky(ico, orgj).toDouble()});
}

// The partner row of the old key gets the new key (and DRČ); its note,
// keyed by the partner's digits, follows it, so that it is not left behind
// under a key that no partner has.
void prepisPartnera(const ZmenaIco &zmena)
{
    const QList<qint64> partner = zamkniRadky(Tab_partneri,
                                              QStringLiteral(" where id = (select min(id) from ") + Tab_partneri +
                                                  QStringLiteral(" where ico = ? and orgj = ?)"),
                                              {zmena.icoPuv, zmena.orgjPuv});
    if (partner.isEmpty())
        return;
    const bool presunoutPoznamku = kodPoznamky(zmena.icoPuv, zmena.orgjPuv) !=
                                       kodPoznamky(zmena.icoNov, zmena.orgjNov) &&
                                   maPoznamku(zmena.icoPuv, zmena.orgjPuv);
    // A key that the note would share with another partner is refused here.
    const double kodStary = presunoutPoznamku ? TPoznamky::KodPartnera(zmena.icoPuv, zmena.orgjPuv) : 0;

    QString nastav = QStringLiteral("ico = ?, orgj = ?");
    QVariantList hodnoty{zmena.icoNov, zmena.orgjNov};
    if (!zmena.drcNov.isEmpty()) {
        nastav += QStringLiteral(", drc = ?");
        hodnoty << zmena.drcNov;
    }
    Sql::exec(RecordStore::spojeni(), QStringLiteral("update ") + Tab_partneri + QStringLiteral(" set ") + nastav +
                        QStringLiteral(" where id = ?"),
              hodnoty << partner.first());

    if (presunoutPoznamku)
        Sql::exec(RecordStore::spojeni(),
                  QStringLiteral("update ") + Tab_poznamky +
                      QStringLiteral(" set kod = ? where typ = 'P' and kod = ?"),
                  {TPoznamky::KodPartnera(zmena.icoNov, zmena.orgjNov), kodStary});
}
} // namespace

QString KontrolaZmenyIco(const ZmenaIco &zmena)
{
    if (zmena.icoNov == 0)
        return QStringLiteral("Chybí IČ");
    if (zmena.icoNov == zmena.icoPuv && zmena.orgjNov == zmena.orgjPuv)
        return QStringLiteral("Je stejné nové a původní IČ");
    return {};
}

void ProvedZmenuIco(const ZmenaIco &zmena, bool jenPrevod, const std::function<void()> &krok)
{
    Transakce transakce;
    krok();
    const QString podleKlice = QStringLiteral(" where ico = ? and orgj = ?");
    const QVariantList staryKlic{zmena.icoPuv, zmena.orgjPuv};
    const QVariantList novyKlic{zmena.icoNov, zmena.orgjNov};
    prepis(Tab_faktury, QStringLiteral("ico = ?, orgj = ?"), novyKlic, podleKlice, staryKlic);
    krok();
    prepis(Tab_zakazky, QStringLiteral("ico = ?, orgj = ?"), novyKlic, podleKlice, staryKlic);
    krok();
    // The stored invoice headers keep only the IČO.
    if (zmena.icoNov != zmena.icoPuv) {
        QString nastav = QStringLiteral("p_ico = ?");
        QVariantList hodnoty{zmena.icoNov};
        if (!zmena.drcNov.isEmpty()) {
            nastav += QStringLiteral(", p_drc = ?");
            hodnoty << zmena.drcNov;
        }
        prepis(Tab_faktzahlavi, nastav, hodnoty, QStringLiteral(" where p_ico = ?"), {zmena.icoPuv});
    }
    krok();
    if (!jenPrevod)
        prepisPartnera(zmena);
    transakce.commit();
}
