#pragma once

// The three reference files built beside the program (and the test binaries),
// and a guard that checks that tests leave every byte of them as it was.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

namespace shipped {

inline QString folder() { return QCoreApplication::applicationDirPath(); }

inline const char* const kFiles[] = {"Elements.mdb", "compoundnamedb.mdb", "compoundsymboldb.mdb"};

inline QMap<QString, QByteArray> checksums()
{
    QMap<QString, QByteArray> sums;
    for (const char* name : kFiles) {
        QFile file(QDir(folder()).filePath(QString::fromLatin1(name)));
        sums.insert(QString::fromLatin1(name),
                    file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                                   : QByteArray("missing"));
    }
    return sums;
}

// Record in initTestCase, verify in cleanupTestCase.
class Guard {
public:
    void record()
    {
        m_before = checksums();
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it)
            QVERIFY2(it.value() != "missing", qPrintable(it.key() + QStringLiteral(" is not beside the test program")));
    }
    void verify() const { QCOMPARE(checksums(), m_before); }

private:
    QMap<QString, QByteArray> m_before;
};

} // namespace shipped
