[
  {"time": 2,  "monsterId": 3,  "count": 11, "timeInterval": 0.75, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_1"]},
  {"time": 10, "monsterId": 7,  "count": 5,  "timeInterval": 1.2,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_2"]},
  {"time": 18, "monsterId": 6,  "count": 8,  "timeInterval": 0.7,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_a"]},
  {"time": 24, "monsterId": 3,  "count": 9,  "timeInterval": 0.65, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_2"]},
  {"time": 35, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_1"]},
  {"time": 38, "monsterId": 6,  "count": 11, "timeInterval": 0.55, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_c"]},
  {"time": 45, "monsterId": 14, "count": 4,  "timeInterval": 1.5,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_2"]},
  {"time": 50, "monsterId": 6,  "count": 10, "timeInterval": 0.5,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_b"]},
  {"time": 58, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_2"]},
  {"time": 61, "monsterId": 3,  "count": 26, "timeInterval": 0.5,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_1"]},
  {"time": 62, "monsterId": 14, "count": 11, "timeInterval": 0.75, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_1"]},
  {"time": 66, "monsterId": 14, "count": 6,  "timeInterval": 1,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_2"]},
  {"time": 69, "monsterId": 3,  "count": 19, "timeInterval": 0.5,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_2"]},
  {"time": 74, "monsterId": 6,  "count": 17, "timeInterval": 0.3,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["2_1_a", "2_1_b"]}
]
