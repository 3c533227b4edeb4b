// A stand-in for the lesson in the tests: a slide show's window, maximised in one plain colour, that
// counts the Page Down keys it receives (a presenter's clicker sends them) and prints "page down N" on
// its standard output at each.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>

namespace {

class Lesson : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_PageDown)
            return QWidget::keyPressEvent(event);
        std::printf("page down %d\n", ++m_pagesTurned);
        std::fflush(stdout);
    }

private:
    int m_pagesTurned = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Lesson lesson;
    lesson.setWindowTitle(QStringLiteral("lesson"));
    QPalette magenta = lesson.palette();
    magenta.setColor(QPalette::Window, QColor(255, 0, 255));
    lesson.setPalette(magenta);
    lesson.setAutoFillBackground(true);
    lesson.showMaximized();
    return QApplication::exec();
}
