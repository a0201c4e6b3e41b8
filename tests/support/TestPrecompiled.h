// The Qt headers that nearly every test includes, compiled once into a precompiled header that
// all tests share (tests/CMakeLists.txt). Parsing these took about half of each test's compile
// time. Only headers whose content does not depend on which Qt modules a test links belong
// here: qtest.h and qtestcase.h use QT_GUI_LIB, QT_WIDGETS_LIB and the test's own folders
// (QT_TESTCASE_BUILDDIR), so each test still includes <QTest> and <QSignalSpy> itself.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVariant>
// Window tests
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QWidget>
