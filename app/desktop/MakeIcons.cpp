// Writes the program's icon as PNG files for the desktop's icon theme: each
// size given is MAINICON's 32 x 32 pixels enlarged whole, so they stay sharp.
// Usage: make_icons DIR SIZE...   (writes DIR/SIZE.png)
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "../mainicon.xpm"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DIR SIZE...\n", argv[0]);
    return 2;
  }
  const QImage icon(MAINICON);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString path = QString("%1/%2.png").arg(argv[1]).arg(size);
    if (!icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
