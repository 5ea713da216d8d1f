[
  {"time": 5, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 4, "path": ["3_6_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 4, "path": ["3_6_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 36, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 1, "path": ["3_6_1", "3_6_2", "3_6_3"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 5, "path": ["3_6_a", "3_6_b", "3_6_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 9, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 5, "path": ["3_6_1", "3_6_2", "3_6_3"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 6, "path": ["3_6_1", "3_6_2", "3_6_3"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 34, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 1, "path": ["3_6_1", "3_6_2", "3_6_3"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 20, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 6, "path": ["3_6_a", "3_6_b", "3_6_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 17, "monsterType": 1, "monsterLevel": 30, "monsterGrade": 1, "count": 7, "path": ["3_6_1", "3_6_2", "3_6_3"]}
]
