// The economy component the popups charge and pay through. A level scene carries none of its own
// (the map's goes with the map), so the first payment in such a scene adds one: it reads the
// belongings back from the preference store, where every change is kept. Main thread only.
#pragma once

namespace pv {

class Economy;
class Scene;

/// `Economy::Instance`, or a new "InitScript" object of `scene` when there is none.
Economy& menuEconomy(Scene& scene);

}  // namespace pv
