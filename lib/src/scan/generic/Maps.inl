// The byte maps, written once over the traits of an instruction set: the
// choice among a map's shapes, the blocks, the short end and the packing of
// what a deleting map keeps. Included by each kernel file inside a
// namespace of the target's, with MUMPS_GENERIC_TARGET defined to the
// target the maps are compiled for, and T giving:
//   T::V, T::kWidth                 the vector and its bytes
//   T::Load(p), T::Store(p, v)      a whole block, unaligned
//   T::Splat(byte)
//   T::Pack(v, sentinel, out)       the bytes of v that are not the
//                                   sentinel, written at out (the stores
//                                   within the block's width past it); the
//                                   new end
//   T::Range, T::Few, T::General, T::Identity
//                                   the shapes' block operations: made from
//                                   the map, then v -> mapped v
//   T::kGeneral                     whether it has the General operation;
//                                   the plain kernels take that shape
//                                   otherwise, and every deleting map
//   T::kStreams, T::Stream(p, v), T::Fence()
//                                   stores past the caches, where it has them
//   T::kMasked, T::LoadPart(p, n), T::StorePart(p, n, v),
//   T::PackPart(v, sentinel, n, out)
//                                   the first n < kWidth bytes of a block,
//                                   where it has masked loads and stores;
//                                   otherwise they go through a buffer
//   T::Finish()                     leaves the wide registers clean

// Results from this size on are written past the caches where the traits
// can: streaming stores spare reading each line before writing it.
inline constexpr std::size_t kStreamFrom = std::size_t{8} << 20;

template <class T, class Op>
MUMPS_GENERIC_TARGET void MapWith(const ByteMap& map, const unsigned char* in, std::size_t n,
                                  unsigned char* out) {
  constexpr std::size_t W = T::kWidth;
  const Op op(map);
  std::size_t i = 0;
  if constexpr (T::kStreams) {
    if (n >= kStreamFrom) {
      // The first block is stored plainly so that the rest is aligned; it
      // is written twice, which is harmless as in and out never overlap.
      T::Store(out, op(T::Load(in)));
      i = (W - (reinterpret_cast<std::uintptr_t>(out) & (W - 1))) & (W - 1);
      for (; n - i >= W; i += W) T::Stream(out + i, op(T::Load(in + i)));
      T::Fence();
    }
  }
  for (; n - i >= W; i += W) T::Store(out + i, op(T::Load(in + i)));
  if (i < n) {
    if constexpr (T::kMasked) {
      T::StorePart(out + i, n - i, op(T::LoadPart(in + i, n - i)));
    } else {
      alignas(64) unsigned char buffer[W] = {};
      std::memcpy(buffer, in + i, n - i);
      T::Store(buffer, op(T::Load(buffer)));
      std::memcpy(out + i, buffer, n - i);
    }
  }
  T::Finish();
}

template <class T, class Op>
MUMPS_GENERIC_TARGET std::size_t MapDeleteWith(const ByteMap& map, const unsigned char* in,
                                               std::size_t n, unsigned char* out) {
  constexpr std::size_t W = T::kWidth;
  const Op op(map);
  const typename T::V sentinel = T::Splat(map.sentinel);
  unsigned char* at = out;
  std::size_t i = 0;
  // Each block's stores stay inside the bytes already read: at <= out + i.
  for (; n - i >= W; i += W) at = T::Pack(op(T::Load(in + i)), sentinel, at);
  if (i < n) {
    if constexpr (T::kMasked) {
      at = T::PackPart(op(T::LoadPart(in + i, n - i)), sentinel, n - i, at);
    } else {
      alignas(64) unsigned char buffer[W] = {};
      std::memcpy(buffer, in + i, n - i);
      T::Store(buffer, op(T::Load(buffer)));
      for (std::size_t k = 0; k < n - i; ++k) {
        *at = buffer[k];
        at += buffer[k] != map.sentinel;
      }
    }
  }
  T::Finish();
  return static_cast<std::size_t>(at - out);
}

template <class T>
MUMPS_GENERIC_TARGET void MapShapes(const ByteMap& map, const unsigned char* in, std::size_t n,
                                    unsigned char* out) {
  switch (map.shape) {
    case ByteMap::Shape::Identity:
      std::memcpy(out, in, n);
      return;
    case ByteMap::Shape::Few:
      return MapWith<T, typename T::Few>(map, in, n, out);
    case ByteMap::Shape::Range:
      return MapWith<T, typename T::Range>(map, in, n, out);
    case ByteMap::Shape::General:
      break;
  }
  if constexpr (T::kGeneral) {
    MapWith<T, typename T::General>(map, in, n, out);
  } else {
    kScalarKernels.map(map, in, n, out);
  }
}

template <class T>
MUMPS_GENERIC_TARGET std::size_t MapDeleteShapes(const ByteMap& map, const unsigned char* in,
                                                 std::size_t n, unsigned char* out) {
  if constexpr (!T::kGeneral) {
    return kScalarKernels.map_delete(map, in, n, out);
  } else {
    switch (map.shape) {
      case ByteMap::Shape::Identity:
        return MapDeleteWith<T, typename T::Identity>(map, in, n, out);
      case ByteMap::Shape::Few:
        return MapDeleteWith<T, typename T::Few>(map, in, n, out);
      case ByteMap::Shape::Range:
        return MapDeleteWith<T, typename T::Range>(map, in, n, out);
      case ByteMap::Shape::General:
        break;
    }
    return MapDeleteWith<T, typename T::General>(map, in, n, out);
  }
}
