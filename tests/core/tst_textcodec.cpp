#include "core/TextCodec.h"

#include <QTest>

class TestTextCodec : public QObject
{
    Q_OBJECT
private slots:
    void windows1250RoundTrip();
};

void TestTextCodec::windows1250RoundTrip()
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray bytes = doWindows1250(text);
    // One byte a letter; ř is 0xF8 and ž 0x9E in Windows-1250.
    QCOMPARE(bytes.size(), text.size());
    QCOMPARE(static_cast<unsigned char>(bytes.at(1)), 0xF8u);
    QCOMPARE(static_cast<unsigned char>(bytes.at(7)), 0x9Eu);
    QCOMPARE(zWindows1250(bytes), text);
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
