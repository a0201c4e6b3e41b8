#include <QTest>
class TestOutlineRandom : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestOutlineRandom)
#include "tst_outlinerandom.moc"
