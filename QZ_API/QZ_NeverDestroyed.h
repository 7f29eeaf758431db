// QZ_NeverDestroyed<T>: a process-wide object that lives until the process
// ends. It is made once with new and never deleted, and the holder itself
// has nothing to destroy, so it registers nothing to run at exit.
//
// For everything an export can reach (registries, locks, the runtime's
// log): a host may call the exports during its own exit, from a global's
// destructor or an atexit handler, and the library's threads run until
// EAS_Clean stops them. When the library was loaded with dlopen, its static
// objects are destroyed before the host's objects built earlier and before
// atexit handlers registered earlier; an object of this kind is still
// there. It stays reachable through the holder's pointer, so a leak checker
// does not count it as lost; and, not being part of the library's image,
// its memory stays valid also after the library is unloaded.
//
// At namespace scope it is made when the library is loaded; as a
// function-local static, on first use.
#ifndef QZ_API_QZ_NEVERDESTROYED_H
#define QZ_API_QZ_NEVERDESTROYED_H

#include <type_traits>
#include <utility>

template <typename T>
class QZ_NeverDestroyed {
 public:
  template <typename... Args>
  explicit QZ_NeverDestroyed(Args&&... args) : object_(new T(std::forward<Args>(args)...)) {
    static_assert(std::is_trivially_destructible<QZ_NeverDestroyed>::value,
                  "nothing may run when the process ends");
  }
  QZ_NeverDestroyed(const QZ_NeverDestroyed&) = delete;
  QZ_NeverDestroyed& operator=(const QZ_NeverDestroyed&) = delete;

  T& Get() const { return *object_; }
  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }

 private:
  T* const object_;  // never deleted
};

#endif  // QZ_API_QZ_NEVERDESTROYED_H
