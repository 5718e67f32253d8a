/*
 * Forwards added faces and the face count to the native builder; of the two builder proxies, only
 * the derived ViewShapeBuilderProxy is registered here.
 */
#include "tessary/proxy/values/APIShapeBuilderProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

void ShapeBuilderProxy::AddFace(Ref<FaceProxy> face) {
  shell(this).call(&Native::ShapeBuilder::addFace, required("face", face));
}
int ShapeBuilderProxy::get_FaceCount() { return shell(this).call(&Native::ShapeBuilder::getFaceCount); }

TESSARY_REGISTER_PROXY(ViewShapeBuilderProxy, ViewShapeBuilder)

}  // namespace Norvale::Tessary::Proxy
