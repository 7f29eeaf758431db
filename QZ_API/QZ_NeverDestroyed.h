// QZ_NeverDestroyed<T>: a process-wide object that lives until the process
// ends. It is built in place in its own static storage and its destructor
// never runs, so it registers nothing to run at exit.
//
// For everything an export can reach (registries, locks, the runtime's
// log): a host may call the exports during its own exit, from a global's
// destructor or an atexit handler, and the library's threads run until
// EAS_Clean stops them. When the library was loaded with dlopen, its static
// objects are destroyed before the host's objects built earlier and before
// atexit handlers registered earlier; an object of this kind is still
// there. What it holds stays reachable from its storage, so a leak checker
// does not count it as lost.
//
// At namespace scope it is built when the library is loaded; as a
// function-local static, on first use.
#ifndef QZ_API_QZ_NEVERDESTROYED_H
#define QZ_API_QZ_NEVERDESTROYED_H

#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class QZ_NeverDestroyed {
 public:
  template <typename... Args>
  explicit QZ_NeverDestroyed(Args&&... args) {
    static_assert(std::is_trivially_destructible<QZ_NeverDestroyed>::value,
                  "nothing may run when the process ends");
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  // Trivial: the object in the storage is never destroyed.
  ~QZ_NeverDestroyed() = default;
  QZ_NeverDestroyed(const QZ_NeverDestroyed&) = delete;
  QZ_NeverDestroyed& operator=(const QZ_NeverDestroyed&) = delete;

  T& Get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

#endif  // QZ_API_QZ_NEVERDESTROYED_H
