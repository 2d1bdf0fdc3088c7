#version 120
// The object shader that marks faces steeper than the support angle.
// rotMatrix turns the normals as the object is turned; zRow is the height row
// of the object's model matrix and lowestZ the object's lowest height, so that
// faces within 1 mm of the plate stay unmarked.
uniform float cosAngle;
uniform mat3 rotMatrix;
uniform vec4 zRow;
uniform float lowestZ;
varying float light;

void main()
{
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_FrontColor = gl_Color;
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    light = abs(dot(n, normalize(gl_LightSource[0].position.xyz))) + 0.2;
    float height = dot(zRow, gl_Vertex) - lowestZ;
    if (normalize(rotMatrix * gl_Normal).z > cosAngle && height > 1.0)
        light = -10.0;
}
