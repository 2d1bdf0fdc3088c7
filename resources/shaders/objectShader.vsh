#version 120
// Object colour lit from both sides by light 0.
varying float light;

void main()
{
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_FrontColor = gl_Color;
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    light = abs(dot(n, normalize(gl_LightSource[0].position.xyz))) + 0.2;
}
