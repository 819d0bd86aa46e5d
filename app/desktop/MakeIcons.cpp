// Writes the program's icon as PNG files for the desktop's icon theme, and
// as one Windows icon file holding every size: each size given is
// MAINICON's 32 x 32 pixels enlarged whole, so they stay sharp.
// Usage: make_icons DIR SIZE...   (writes DIR/SIZE.png and DIR/mumpsex.ico)
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../mainicon.xpm"

namespace {

void Put16(QByteArray& out, int v) {
  const quint16 le = qToLittleEndian(static_cast<quint16>(v));
  out.append(reinterpret_cast<const char*>(&le), 2);
}
void Put32(QByteArray& out, qsizetype v) {
  const quint32 le = qToLittleEndian(static_cast<quint32>(v));
  out.append(reinterpret_cast<const char*>(&le), 4);
}

// An icon file whose images are PNGs, as Windows reads them since Vista.
QByteArray IconFile(const std::vector<std::pair<int, QByteArray>>& images) {
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<int>(images.size()));
  qsizetype offset = 6 + 16 * static_cast<qsizetype>(images.size());
  for (const auto& [size, png] : images) {
    // 0 stands for 256 in the byte-wide sizes.
    out.append(static_cast<char>(size >= 256 ? 0 : size));
    out.append(static_cast<char>(size >= 256 ? 0 : size));
    out.append(2, '\0');  // no palette, reserved
    Put16(out, 1);        // planes
    Put16(out, 32);       // bits a pixel
    Put32(out, png.size());
    Put32(out, offset);
    offset += png.size();
  }
  for (const auto& image : images) out += image.second;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DIR SIZE...\n", argv[0]);
    return 2;
  }
  const QImage icon(MAINICON);
  std::vector<std::pair<int, QByteArray>> images;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString path = QString("%1/%2.png").arg(argv[1]).arg(size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QFile file(path);
    if (size < 1 || size > 256 ||
        !icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(&buffer, "PNG") ||
        !file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    images.emplace_back(size, png);
  }
  const QString path = QString("%1/mumpsex.ico").arg(argv[1]);
  QFile ico(path);
  const QByteArray bytes = IconFile(images);
  if (!ico.open(QIODevice::WriteOnly) || ico.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
