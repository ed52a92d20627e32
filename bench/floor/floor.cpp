// The floor of the start-up benchmark: a Qt 6 Widgets program that shows one message box, with the
// title and text of Velunka's start-up box, and does nothing else.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velunka floor"),
                    QString::fromUtf8("MIDIは正常に動作しています。"), QMessageBox::Ok);
    return box.exec();
}
